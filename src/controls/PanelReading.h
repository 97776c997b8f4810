// What a text panel of the main window says in words (see board/PanelReading.h);
// screen readers give it as the panel's description.
#pragma once

#include "board/PanelReading.h"

#include <QString>

class TextPanel;

QString PanelReading(const TextPanel& panel);
