// The window "Audience Display" for the room.
#include "audience/AudienceDisplay.h"

#include "feed/AudienceScene.h"
#include "audience/AudienceView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// Time given to a window manager to carry out a change of full screen before
// the window sets its geometry itself (a bare X server has no manager).
constexpr int kAudienceManagerGraceMs = 400;
} // namespace

AudienceDisplay::AudienceDisplay(QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::WindowDoesNotAcceptFocus), m_mainWindow(mainWindow),
      m_view(new AudienceView(this))
{
    setObjectName(QStringLiteral("audiencedisplay"));
    setWindowTitle(tr("Audience Display"));
    setAccessibleName(tr("Audience Display"));
    if (mainWindow)
        setWindowIcon(mainWindow->windowIcon());
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends when the main window closes, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(320, 180);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    if (mainWindow)
        mainWindow->installEventFilter(this);
    connect(qApp, &QGuiApplication::screenRemoved, this, &AudienceDisplay::screenRemoved);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused && focused != windowHandle())
            m_lastActive = focused;
    });
    m_lastActive = QGuiApplication::focusWindow();
}

AudienceDisplay::~AudienceDisplay() = default;

void AudienceDisplay::open()
{
    const AudienceOpening opening =
        ChooseAudienceOpening(ReadAudiencePlace(), m_mainWindow ? m_mainWindow->screen() : nullptr,
                              ControlsArea(m_mainWindow));
    m_windowed = opening.windowed;
    showOn(opening.screen, opening.fullScreen);
}

void AudienceDisplay::follow(const ShowSnapshot& shot)
{
    m_view->showScene(SceneOf(shot));
}

void AudienceDisplay::showOn(QScreen* screen, bool fullScreen)
{
    m_placing = true;
    m_fullScreen = fullScreen;
    if (screen)
        setScreen(screen);
    // Placed on its screen first: a window manager makes a window full screen
    // on the screen that holds it.
    setGeometry(m_windowed);
    // Never showFullScreen(): it would ask for the activation.
    setWindowState(fullScreen ? (windowState() | Qt::WindowFullScreen) : (windowState() & ~Qt::WindowFullScreen));
    show();
    m_placing = false;
    QTimer::singleShot(kAudienceManagerGraceMs, this, &AudienceDisplay::settleGeometry);
}

void AudienceDisplay::settleGeometry()
{
    if (!isVisible() || !screen())
        return;
    m_placing = true;
    if (m_fullScreen && isFullScreen() && geometry() != screen()->geometry())
        setGeometry(screen()->geometry());
    m_placing = false;
}

void AudienceDisplay::setFullScreenShown(bool fullScreen)
{
    if (fullScreen == m_fullScreen)
        return;
    QScreen* on = screen();
    if (!fullScreen) {
        // Back to the window's own place on this screen.
        if (on && !on->availableGeometry().intersects(m_windowed))
            m_windowed = DefaultWindowedPlace(on);
    }
    showOn(on, fullScreen);
    if (!fullScreen)
        QTimer::singleShot(kAudienceManagerGraceMs, this, [this] {
            if (isVisible() && !m_fullScreen && geometry() != m_windowed) {
                m_placing = true;
                setGeometry(m_windowed);
                m_placing = false;
            }
        });
}

AudiencePlace AudienceDisplay::place() const
{
    return {screen() ? screen()->name() : QString(), int(QGuiApplication::screens().indexOf(screen())), m_windowed,
            m_fullScreen, int(QGuiApplication::screens().size())};
}

void AudienceDisplay::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!m_placing && !m_fullScreen && !isFullScreen() && isVisible())
        m_windowed = geometry();
}

void AudienceDisplay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_placing && !m_fullScreen && !isFullScreen() && isVisible())
        m_windowed = geometry();
}

void AudienceDisplay::screenRemoved(QScreen* removed)
{
    if (removed != screen())
        return;
    // Its screen has gone: it comes back as an ordinary window beside the
    // main window rather than full screen over it.
    QTimer::singleShot(0, this, [this] {
        QScreen* home = m_mainWindow && m_mainWindow->screen() ? m_mainWindow->screen()
                                                                : QGuiApplication::primaryScreen();
        if (!home)
            return;
        m_windowed = DefaultWindowedPlace(home);
        showOn(home, false);
    });
}

bool AudienceDisplay::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        // A platform that activates every window it shows (or a click the
        // window system took as a wish to type here): the activation goes back.
        QTimer::singleShot(0, this, &AudienceDisplay::handBackActivation);
    return QWidget::event(event);
}

void AudienceDisplay::handBackActivation()
{
    if (!isActiveWindow())
        return;
    QWindow* back = m_lastActive;
    if (!back && m_mainWindow)
        back = m_mainWindow->windowHandle();
    if (back && back->isVisible())
        back->requestActivate();
}

bool AudienceDisplay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow && event->type() == QEvent::Close)
        // Closes with the main window once its close has gone through.
        QTimer::singleShot(0, this, [this] {
            if (!m_mainWindow || !m_mainWindow->isVisible())
                close();
        });
    return QWidget::eventFilter(watched, event);
}

void AudienceDisplay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::NoModifier) {
        toggleFullScreen();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_fullScreen) {
        setFullScreenShown(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

void AudienceDisplay::mouseDoubleClickEvent(QMouseEvent* event)
{
    toggleFullScreen();
    event->accept();
}

void AudienceDisplay::closeEvent(QCloseEvent* event)
{
    SaveAudiencePlace(place());
    QWidget::closeEvent(event);
    emit closed();
}
