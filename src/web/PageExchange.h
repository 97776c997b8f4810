// A request for one of the scoreboard's pages and the reply to it, as plain
// values: what the server's HTTP side hands over and gets back.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct PageRequest {
    QString path;    // "/" or "/overlay"
    QByteArray key;  // the link's key, from the query
    QByteArray host; // the Host header
};

struct PageReply {
    int status = 200;
    QByteArray type; // the Content-Type
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// The logo and the host picture the pages show, as PNG files: drawn on the
// program's side that has a painter and handed to the server as bytes. Empty
// until given; the pages then show their words alone.
struct PagePictures {
    QByteArray logo;
    QByteArray host;
};
