// What a text panel of the main window says in words (see board/PanelReading.h),
// in full and in one short line; screen readers give the short line as the
// panel's description, said as the focus reaches it.
#pragma once

#include "board/PanelReading.h"

#include <QString>

class TextPanel;

QString PanelReading(const TextPanel& panel);
QString PanelSummary(const TextPanel& panel);
