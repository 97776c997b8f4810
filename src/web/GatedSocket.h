// One connection a ConnectionGate lets in. What waits to be sent to it is
// bounded, checked at every write: the server's answers, the pages' updates,
// and the pongs with which a WebSocket answers each ping, so that a client
// that sends and never reads cannot make the program keep its answers. On the
// updates' port the frames it sends are counted: a page sends next to
// nothing, so one that sends faster than the bound is no page. Past either
// bound it is closed, a moment later, on the event loop.
#pragma once

#include <QElapsedTimer>
#include <QTcpSocket>

class GatedSocket : public QTcpSocket {
    Q_OBJECT
public:
    enum class Cut { Queue, Frames };

    // `framesPerSecond` 0: frames are not counted.
    GatedSocket(quint64 arrival, qint64 queueBound, int framesPerSecond, QObject* parent = nullptr);

    // The order it came in, among the gate's connections.
    quint64 arrival() const { return m_arrival; }
    // Whether anything has been sent to it: an answer to a request, a
    // handshake.
    bool answered() const { return m_answered; }
    // A frame it sent, seen by whoever reads them (a text, binary or pong
    // frame); its pings are seen here, by the pongs that answer them.
    void noteFrame();
    bool cut() const { return m_cut; }

signals:
    // It goes for a bound.
    void cutOff(GatedSocket::Cut why);

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    void cutFor(Cut why);

    const quint64 m_arrival;
    const qint64 m_queueBound;
    const int m_framesPerSecond;
    QElapsedTimer m_second;
    int m_frames = 0;
    bool m_answered = false;
    bool m_cut = false;
};
