// The logo and the host picture as the scoreboard's pages show them: the same
// drawings as on the audience display, with no ground of their own, as PNG files.
#pragma once

#include "web/PageExchange.h"

// Drawn as large as the page can carry them.
PagePictures DrawPagePictures();
