// A printed panel as lines of text: each item from the next print zone of 14
// characters, at least one blank between items.
#pragma once

#include "screen/PanelSurface.h"

#include <QStringList>

QStringList PanelLineTexts(const PanelPrint& print);
