// Link strength and the ongoing statistics table.
#pragma once

#include <QStringList>

struct ShowContext;

void ShowOngoingStats(ShowContext& ctx);

// Between rounds, a roster that is no longer `namesBefore` leaves the ongoing
// table printed for the old names behind: it is cleared, so that the panel
// never shows one player's figures beside another's name. The table printed
// at the next round start is left as it comes.
void ClearLeftoverStats(ShowContext& ctx, const QStringList& namesBefore);
