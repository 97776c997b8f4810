// The program's emblem, drawn by the program at any size: two grey rings linked
// like a chain, a small one at the upper left and a larger one at the lower right,
// on a transparent ground. It is the window icon and the installed desktop icon.
#pragma once

#include <QImage>
#include <QList>

// At 32 pixels, the size they are laid out for, drawn without antialiasing in a
// four-grey palette so they stay crisp; smoothed at every other size.
QImage RingsPicture(int size);

// The square sizes installed for the desktop, in pixels.
const QList<int>& RingsPictureSizes();
