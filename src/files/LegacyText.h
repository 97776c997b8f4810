// Turning the bytes of a name read from a file into text: UTF-8 when they are
// valid UTF-8, otherwise Windows-1252, the code page of lists kept by older programs.
#pragma once

#include <QByteArrayView>
#include <QString>

// Bytes that were cut short at a length limit may end in part of a character:
// that part is dropped when the rest is valid UTF-8, so the name stays UTF-8.
QString DecodeNameBytes(QByteArrayView bytes, bool cutShort = false);
