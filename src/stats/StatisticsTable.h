// The statistics table that the ongoing panel and the round end both print:
// a five-word heading, a rule, an empty line, and one row per player.
#pragma once

#include <QString>

class PanelSurface;
struct ShowState;

// Right + wrong + banked thousands of the player, added in that order in
// 32-bit floats.
float LinkStrength(const ShowState& state, int position);

// The banked money of a player in pounds, from thousands of pounds, as the
// table shows it.
float BankedPounds(float bankedThousands);

// The banked money of a player as the table shows it: "£ " and the pounds.
QString BankedText(float bankedThousands);

// Header line (its last heading given), the rule of 65 underscores, an empty line.
void PrintStatisticsHeading(PanelSurface& panel, const QString& strengthHeading);

// One row: name, right, wrong, banked text, strength, one print zone each.
void PrintStatisticsRow(PanelSurface& panel, const ShowState& state, int position);
