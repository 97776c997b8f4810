// The scoreboard's two pages, made from the files built into the program: each
// one HTML text with its style and script inside, so that a page is one
// request and loads nothing else (its pictures are inside it too). Answers a request for a page: only with the
// link's key, under one of this computer's names, and with headers that keep
// the page to itself (its own script and style alone, its updates' port alone,
// no referrer, not cached).
#pragma once

#include "web/PageExchange.h"
#include "web/ScoreboardAccess.h"

#include <QByteArray>

class ScoreboardPages {
public:
    ScoreboardPages(const ScoreboardAccess& access, quint16 updatesPort, const PagePictures& pictures = {});

    PageReply answer(const PageRequest& request) const;

    static QByteArray ScoreboardPath() { return QByteArrayLiteral("/"); }
    static QByteArray OverlayPath() { return QByteArrayLiteral("/overlay"); }

private:
    struct Page {
        QByteArray html;
        QByteArray policy; // Content-Security-Policy
    };
    static Page Make(const char* html, const char* style, const QStringList& scripts, quint16 updatesPort,
                     const PagePictures& pictures);

    ScoreboardAccess m_access;
    Page m_scoreboard;
    Page m_overlay;
};
