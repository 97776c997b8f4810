// What the room sees, as JSON for the browser scoreboard's pages.
#include "feed/SceneJson.h"

#include "feed/AudienceScene.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Copies each text of any range of QStrings, such as the chain's std::array or a QStringList, into
// a JSON array in the same order.
QJsonArray textArray(const auto& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

} // namespace

QString StageName(AudienceStage stage)
{
    switch (stage) {
    case AudienceStage::Announcement:
        return QStringLiteral("announcement");
    case AudienceStage::Round:
        return QStringLiteral("round");
    case AudienceStage::Verdict:
        return QStringLiteral("verdict");
    case AudienceStage::Farewell:
        return QStringLiteral("farewell");
    case AudienceStage::Lobby:
        break;
    }
    // Lobby breaks out of the switch, so it and any value not named there read "lobby".
    return QStringLiteral("lobby");
}

QByteArray SceneJson(const ShowSnapshot& shot, quint64 number)
{
    const AudienceScene scene = SceneOf(shot);
    const bool running = scene.stage == AudienceStage::Round;
    QJsonObject json;
    // The number is the feed's count of published snapshots; JSON numbers are doubles, so it stays
    // exact only up to 2^53.
    json.insert(QStringLiteral("number"), double(number));
    json.insert(QStringLiteral("stage"), StageName(scene.stage));
    json.insert(QStringLiteral("chain"), textArray(scene.chain));
    json.insert(QStringLiteral("chainLevel"), scene.chainLevel);
    json.insert(QStringLiteral("litRung"), scene.litRung());
    // What the next correct answer reaches, while a round runs and the top is not reached.
    const int next = kChainRungs - 1 - scene.chainLevel;
    // Rungs count from the top: chainLevel 0 gives next 8 (the bottom rung), chainLevel 3 lights
    // rung 6 and gives next 5, and chainLevel 9 gives -1 because the top is reached.
    json.insert(QStringLiteral("nextRung"), running && next >= 0 ? next : -1);
    json.insert(QStringLiteral("bank"), scene.bank);
    json.insert(QStringLiteral("total"), scene.total);
    json.insert(QStringLiteral("clock"), scene.clock);
    json.insert(QStringLiteral("clockWarning"), scene.clockWarning);
    json.insert(QStringLiteral("clockPaused"), scene.clockPaused);
    json.insert(QStringLiteral("player"), scene.player);
    json.insert(QStringLiteral("message"), scene.message);
    // Split at line breaks with blanks collapsed and empty lines dropped; an empty message gives
    // an empty array.
    json.insert(QStringLiteral("messageLines"), textArray(MessageLines(scene.message)));
    json.insert(QStringLiteral("heading"), scene.heading);
    // During a round the heading is "Round N" and gives one line; otherwise it is the message
    // again.
    json.insert(QStringLiteral("headingLines"), textArray(MessageLines(scene.heading)));
    json.insert(QStringLiteral("lowest"), scene.lowest);
    json.insert(QStringLiteral("strongest"), scene.strongest);
    json.insert(QStringLiteral("players"), textArray(scene.players));
    json.insert(QStringLiteral("question"), scene.question);
    // Compact output has no indentation or line breaks.
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}
