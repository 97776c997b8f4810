// The scene as the scoreboard's pages are sent it, names cut short.
#include "web/PageScene.h"

#include "feed/SceneJson.h"

namespace {
// Long names remembered for the announcements: more than a roster holds.
constexpr qsizetype kRememberedNames = 64;
} // namespace

QString PageName(const QString& name, qsizetype most)
{
    if (name.size() <= most)
        return name;
    qsizetype end = most - 1;
    if (end > 0 && name.at(end - 1).isHighSurrogate())
        --end;
    return name.left(end) + QChar(0x2026);
}

void PageScene::remember(const QString& name)
{
    if (name.size() <= kPageNameCharacters)
        return;
    m_longNames.removeOne(name);
    m_longNames.append(name);
    if (m_longNames.size() > kRememberedNames)
        m_longNames.removeFirst();
}

QByteArray PageScene::json(ShowSnapshot shot, quint64 number)
{
    for (PlayerFigures& player : shot.players) {
        remember(player.name);
        player.name = PageName(player.name);
    }
    for (QString* name : {&shot.askedPlayer, &shot.lowestPlayer, &shot.strongestPlayer}) {
        remember(*name);
        *name = PageName(*name);
    }
    if (shot.announcement.text.size() > kPageNameCharacters) {
        // The longest first, so that a name inside another is not cut apart.
        QStringList longest = m_longNames;
        std::sort(longest.begin(), longest.end(),
                  [](const QString& one, const QString& other) { return one.size() > other.size(); });
        for (const QString& name : std::as_const(longest))
            shot.announcement.text.replace(name, PageName(name));
        shot.announcement.text = PageName(shot.announcement.text, kPageMessageCharacters);
    }
    return SceneJson(shot, number);
}
