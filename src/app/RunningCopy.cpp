// The copy already running over a data folder, reached from a later start.
#include "app/RunningCopy.h"

#include "app/FirstFrame.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// A later start's questions, and the running copy's answers. A copy of an
// earlier version answers every knock with "raised" at once.
const QByteArray kRaise = "raise\n";
const QByteArray kRaised = "raised\n";
const QByteArray kThere = "there?\n";
const QByteArray kHere = "here\n";
// How often a later start knocks again while the running copy is starting up.
constexpr int kKnockAgainMs = 20;
// A knock that says nothing goes after a while; nor is a long one heard out.
constexpr int kKnockPatienceMs = 5000;
constexpr int kLongestQuestion = 64;

// The address of a name in the abstract namespace: a zero byte, then the name
// (no terminating zero: the length given says where it ends).
socklen_t abstractAddress(const QByteArray& name, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::size_t length = std::min<std::size_t>(std::size_t(name.size()), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.constData(), length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// A socket of our own, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// A few bytes into an empty socket: written whole, without waiting.
void say(int socket, const QByteArray& words)
{
    [[maybe_unused]] const auto written = ::send(socket, words.constData(), size_t(words.size()), MSG_NOSIGNAL);
}

} // namespace

RunningCopy::RunningCopy(const QString& dataFolder) : m_name(serverName(dataFolder))
{
    // The first time the program waits for the quiz master: a start-up
    // message's own loop, or the program's once the window is shown.
    QTimer::singleShot(0, this, [this] {
        if (m_window)
            FirstFrame::after(m_window, [this] { listen(); });
        else
            listen();
    });
}

RunningCopy::~RunningCopy()
{
    delete m_knocks;
    if (m_socket >= 0)
        ::close(m_socket);
}

void RunningCopy::setWindow(QWidget* window)
{
    m_window = window;
    // A window already on the screen is answered for at once.
    if (!listening() && window->isVisible())
        FirstFrame::after(window, [this] { listen(); });
}

void RunningCopy::listen()
{
    if (listening())
        return;
    // Only one copy runs over a data folder, so a name still taken belongs to
    // no one that matters here; without the socket, later starts just cannot
    // bring this window forward.
    Descriptor server(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    sockaddr_un address;
    const socklen_t length = abstractAddress(m_name, address);
    if (server.get() < 0 || ::bind(server.get(), reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::listen(server.get(), 50) != 0)
        return;
    m_socket = server.release();
    m_knocks = new QSocketNotifier(m_socket, QSocketNotifier::Read);
    connect(m_knocks, &QSocketNotifier::activated, this, &RunningCopy::answer);
}

QByteArray RunningCopy::serverName(const QString& dataFolder)
{
    const QByteArray folder = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath()).toUtf8();
    return QStringLiteral("quandrel-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24)))
        .toUtf8();
}

void RunningCopy::answer()
{
    for (;;) {
        const int knock = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (knock < 0)
            return;
        // Each knock is heard by itself, as its line comes in.
        auto* lineComes = new QSocketNotifier(knock, QSocketNotifier::Read, this);
        auto heard = std::make_shared<QByteArray>();
        auto closed = std::make_shared<bool>(false);
        const auto done = [lineComes, knock, closed] {
            if (std::exchange(*closed, true))
                return;
            lineComes->setEnabled(false);
            lineComes->deleteLater();
            ::close(knock);
        };
        connect(lineComes, &QSocketNotifier::activated, this, [this, knock, heard, done] {
            char bytes[kLongestQuestion];
            const ssize_t got = ::recv(knock, bytes, sizeof bytes, 0);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (got > 0)
                heard->append(bytes, got);
            const qsizetype end = heard->indexOf('\n');
            if (end >= 0)
                hear(knock, heard->left(end + 1));
            if (end >= 0 || got <= 0 || heard->size() > kLongestQuestion)
                done();
        });
        QTimer::singleShot(kKnockPatienceMs, lineComes, done);
    }
}

void RunningCopy::hear(int knock, const QByteArray& question)
{
    if (question == kRaise) {
        raiseWindow();
        say(knock, kRaised);
    } else if (question == kThere) {
        say(knock, kHere);
    }
}

void RunningCopy::raiseWindow()
{
    if (m_window) {
        if (m_window->isMinimized())
            m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
    // A prompt or message open over the window stays on top of it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

bool RunningCopy::ask(const QString& dataFolder, const QByteArray& question, int waitMs)
{
    sockaddr_un address;
    const socklen_t length = abstractAddress(serverName(dataFolder), address);
    const QByteArray expected = question == kRaise ? kRaised : kHere;
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (socket.get() < 0)
            return false;
        if (::connect(socket.get(), reinterpret_cast<sockaddr*>(&address), length) == 0) {
            say(socket.get(), question);
            const QDeadlineTimer answerBy(waitMs);
            QByteArray heard;
            while (!heard.contains('\n')) {
                pollfd reply{socket.get(), POLLIN, 0};
                if (::poll(&reply, 1, int(answerBy.remainingTime())) <= 0)
                    return false;
                char bytes[16];
                const ssize_t got = ::recv(socket.get(), bytes, sizeof bytes, 0);
                if (got <= 0)
                    break;
                heard.append(bytes, got);
            }
            return heard.startsWith(expected) || heard.startsWith(kRaised);
        }
        // A copy that holds the lock but is still starting up listens a moment later.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(std::min<qint64>(kKnockAgainMs, deadline.remainingTime()));
    }
}

bool RunningCopy::bringToFront(const QString& dataFolder, int waitMs)
{
    return ask(dataFolder, kRaise, waitMs);
}

bool RunningCopy::answers(const QString& dataFolder, int waitMs)
{
    return ask(dataFolder, kThere, waitMs);
}
