// What the room sees at one moment.
#include "feed/AudienceScene.h"

#include "feed/AudienceText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

AudienceStage stageOf(const ShowSnapshot& shot)
{
    if (shot.phase == ShowPhase::Running)
        return AudienceStage::Round;
    switch (shot.announcement.kind) {
    case AnnouncementKind::Start:
        return AudienceStage::Announcement;
    case AnnouncementKind::Farewell:
        return shot.announcement.standing ? AudienceStage::Farewell : AudienceStage::Lobby;
    case AnnouncementKind::Verdict:
        return shot.phase == ShowPhase::RoundEnded ? AudienceStage::Verdict : AudienceStage::Lobby;
    case AnnouncementKind::None:
        break;
    }
    return shot.phase == ShowPhase::RoundEnded && !shot.lowestPlayer.isEmpty() ? AudienceStage::Verdict
                                                                               : AudienceStage::Lobby;
}

// The player the round end would choose as the strongest link from these
// figures: the first of the highest strengths; "nobody" when no one qualifies
// or the name is empty.
QString strongestByFigures(const QList<PlayerFigures>& players)
{
    const PlayerFigures* best = nullptr;
    float bestStrength = -999.0f;
    for (const PlayerFigures& player : players)
        if (player.strength > bestStrength) {
            best = &player;
            bestStrength = player.strength;
        }
    return best && !best->name.isEmpty() ? best->name : QStringLiteral("nobody");
}

} // namespace

int AudienceScene::litRung() const
{
    return chainLevel >= 1 && chainLevel <= kChainRungs ? kChainRungs - chainLevel : -1;
}

AudienceScene SceneOf(const ShowSnapshot& shot)
{
    AudienceScene scene;
    scene.stage = stageOf(shot);
    // The chain's values seldom change: their texts are kept from the last scene.
    static std::array<int, kChainRungs> lastValues{};
    static std::array<QString, kChainRungs> lastTexts;
    for (int rung = 0; rung < kChainRungs; ++rung) {
        const int value = shot.chainValues[kChainRungs - rung];
        if (lastTexts[rung].isEmpty() || lastValues[rung] != value) {
            lastValues[rung] = value;
            lastTexts[rung] = PoundsText(value);
        }
        scene.chain[rung] = lastTexts[rung];
    }
    scene.chainLevel = std::clamp(shot.chainLevel, 0, kChainRungs);
    scene.bank = PoundsText(WholePounds(double(shot.roundBank)));
    scene.total = PoundsText(shot.eveningTotal());

    const bool running = shot.phase == ShowPhase::Running;
    scene.clock = ClockText(running ? shot.timeLeft : 0);
    scene.clockWarning = running && shot.timeLeft <= kClockWarningSeconds;
    scene.clockPaused = running && shot.clockPaused;
    scene.player = shot.askedPlayer;

    if (scene.stage != AudienceStage::Lobby)
        scene.message = shot.announcement.text;
    scene.heading = scene.stage == AudienceStage::Round && shot.roundNumber > 0
        ? QCoreApplication::translate("AudienceScene", "Round %1").arg(shot.roundNumber)
        : scene.message;
    if (scene.stage == AudienceStage::Verdict) {
        scene.lowest = shot.lowestPlayer;
        // While the verdict is being read the round end has not chosen the
        // strongest link yet, and the snapshot still names the last round's:
        // it shows only once it agrees with this round's figures.
        if (shot.strongestPlayer != QLatin1String("nobody")
            && shot.strongestPlayer == strongestByFigures(shot.players))
            scene.strongest = shot.strongestPlayer;
    }
    scene.players.reserve(shot.players.size());
    for (const PlayerFigures& player : shot.players)
        scene.players.append(player.name);
    if (shot.cardToRoom && scene.stage == AudienceStage::Round)
        scene.question = shot.card.question;
    return scene;
}

QStringList MessageLines(const QString& message)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= message.size(); ++at) {
        if (at < message.size() && message[at] != u'\r' && message[at] != u'\n')
            continue;
        if (const QString plain = message.mid(start, at - start).simplified(); !plain.isEmpty())
            lines.append(plain);
        start = at + 1;
    }
    return lines;
}
