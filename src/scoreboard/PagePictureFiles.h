// The logo and the host picture as the scoreboard's pages show them: the same
// drawings as on the audience display, with no ground of their own, as PNG files.
#pragma once

#include "web/PageExchange.h"

// Drawn large enough to stay sharp on a 4K television.
PagePictures DrawPagePictures();
