// One connection a ConnectionGate lets in, its queue and frames bounded.
#include "web/GatedSocket.h"

#include <QMetaObject>

namespace {
// The first byte of a pong frame as a server sends it: final, opcode 10.
constexpr unsigned char kPongStart = 0x8A;
} // namespace

GatedSocket::GatedSocket(quint64 arrival, qint64 queueBound, int framesPerSecond, QObject* parent)
    : QTcpSocket(parent), m_arrival(arrival), m_queueBound(queueBound), m_framesPerSecond(framesPerSecond)
{
}

void GatedSocket::noteFrame()
{
    if (m_framesPerSecond <= 0 || m_cut)
        return;
    if (!m_second.isValid() || m_second.elapsed() >= 1000) {
        m_second.start();
        m_frames = 0;
    }
    if (++m_frames > m_framesPerSecond)
        cutFor(Cut::Frames);
}

qint64 GatedSocket::writeData(const char* data, qint64 size)
{
    // Bytes for a connection that goes are dropped: nothing more is kept.
    if (m_cut)
        return size;
    if (m_framesPerSecond > 0 && size > 0 && static_cast<unsigned char>(data[0]) == kPongStart)
        noteFrame();
    if (bytesToWrite() + size > m_queueBound) {
        cutFor(Cut::Queue);
        return size;
    }
    m_answered = true;
    return QTcpSocket::writeData(data, size);
}

void GatedSocket::cutFor(Cut why)
{
    if (m_cut)
        return;
    m_cut = true;
    emit cutOff(why);
    // Not from within the write: whoever writes carries on unharmed, and
    // learns of the end as of any connection that drops.
    QMetaObject::invokeMethod(this, &QAbstractSocket::abort, Qt::QueuedConnection);
}
