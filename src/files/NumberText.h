// Numbers read from and written as text: the leading number of a text, whether a
// whole text is a number, rounding to a 16-bit count, and the short number forms
// that the panels and messages show.
#pragma once

#include <QString>
#include <QtGlobal>

// The leading number of the text (leading blanks skipped), 0 when there is none.
double ToNumber(const QString& text);

// True when the whole text, blanks around it allowed, reads as a number.
bool IsNumber(const QString& text);

// Rounds to the nearest whole number, ties to even, clamped into the 16-bit range.
qint16 RoundToInt16(double value);

// A 32-bit float in its shortest form of at most 7 significant digits: 1.5, -3, 0.05.
QString FloatText(float value);

// A double in its shortest form of at most 15 significant digits.
QString DoubleText(double value);
