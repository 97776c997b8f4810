// The one feed of the show: after every handler and every clock tick it
// carries a snapshot of what an audience can see to whoever listens (the
// audience display, undo, the journal, the evening's record). Nothing is taken
// when nobody listens.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QObject>

struct ShowContext;

class ShowFeed : public QObject {
    Q_OBJECT
public:
    // Takes a snapshot of the show and sends it, numbered, to every listener.
    void publish(const ShowContext& ctx);
    // The same once an event has been handled to its end, then says so: what
    // stands now is whole, unlike what an announcement publishes while its
    // handler still waits for the message box.
    void publishSettled(const ShowContext& ctx);
    // How many snapshots have been sent.
    quint64 published() const { return m_published; }

signals:
    void changed(const ShowSnapshot& snapshot, quint64 number);
    // An event has been handled to its end; what stands now is whole.
    void settled();

private:
    quint64 m_published = 0;
};
