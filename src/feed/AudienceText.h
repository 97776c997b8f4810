// How the room reads money and time: whole pounds with thousands separators
// ("£1,050") and the clock as minutes and seconds ("2:43"). Any screen for the
// room writes them this way.
#pragma once

#include <QString>
#include <QtGlobal>

// Pounds to the nearest whole pound, halves away from zero; 0 for a value that
// is no number, held at the ends of the 64-bit range.
qint64 WholePounds(double pounds);

// "£20", "£1,050", "£1,234,567"; "-£20" below nothing.
QString PoundsText(qint64 pounds);

// "3:00", "2:43", "0:09", "12:05"; a time below nothing shows as "0:00".
QString ClockText(int seconds);
