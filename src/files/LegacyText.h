// Turning the bytes of a name read from a file into text: UTF-8 when they are
// valid UTF-8, otherwise Windows-1252, the code page of lists kept by older programs.
#pragma once

#include <QByteArrayView>
#include <QString>

QString DecodeNameBytes(QByteArrayView bytes);
