// The scene as the scoreboard's pages are sent it: the room's scene
// (SceneJson), with every name cut to a length a page can show, in the
// announcements too. However long the names typed, the scene stays small
// enough for every page to be sent it. A farewell names a player already gone
// from the roster: the long names of the snapshots before are remembered.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The most characters of a name a page is sent; a name cut short ends in "…".
inline constexpr qsizetype kPageNameCharacters = 300;
// The most characters of an announcement a page is sent, its names cut.
inline constexpr qsizetype kPageMessageCharacters = 2000;

// The name as far as a page is sent it, cut at a whole character.
QString PageName(const QString& name, qsizetype most = kPageNameCharacters);

class PageScene {
public:
    // The scene for the pages, numbered as the feed numbered the snapshot.
    QByteArray json(ShowSnapshot shot, quint64 number);

private:
    void remember(const QString& name);

    // The long names seen lately, the latest last.
    QStringList m_longNames;
};
