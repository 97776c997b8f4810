// What the room sees, as the compact JSON text the browser scoreboard's pages
// read: the stage, the chain with its lit and next rungs, the banks, the clock
// (red for the last seconds, paused), the player asked, the announcement and
// its lines, the heading (the round's number during a round) and its lines,
// the verdict's names and the players; numbered, so that a page
// knows the order of what it is sent.
#pragma once

#include "feed/AudienceScene.h"
#include "feed/ShowSnapshot.h"

#include <QByteArray>
#include <QString>

// "lobby", "announcement", "round", "verdict" or "farewell".
QString StageName(AudienceStage stage);

QByteArray SceneJson(const ShowSnapshot& shot, quint64 number);
