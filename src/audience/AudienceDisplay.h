// The window "Audience Display" for a projector or a big screen: it follows
// the show's feed and shows the room the chain, the clock, the bank and the
// verdicts. It opens where the quiz master left it, or full screen on a screen
// without the main window; F11 or a double-click toggles full screen and Esc
// leaves it. It never takes the keyboard focus or the activation, never
// blocks, and shows no message boxes.
#pragma once

#include "feed/ShowSnapshot.h"
#include "audience/AudiencePlacement.h"

#include <QPointer>
#include <QWidget>

class AudienceView;
class QScreen;
class QWindow;

class AudienceDisplay : public QWidget {
    Q_OBJECT
public:
    // A window of its own beside the main window, which it never touches
    // beyond asking which screen it is on and noticing that it has closed.
    explicit AudienceDisplay(QWidget* mainWindow);
    ~AudienceDisplay() override;

    // Places the window as chosen and shows it without activating it.
    void open();

    // Shows what the snapshot says; the feed's number is not needed.
    void follow(const ShowSnapshot& shot);

    bool isFullScreenShown() const { return m_fullScreen; }
    void setFullScreenShown(bool fullScreen);
    void toggleFullScreen() { setFullScreenShown(!m_fullScreen); }

    // Where it stands now, as it would be remembered.
    AudiencePlace place() const;

    AudienceView* view() const { return m_view; }

signals:
    void closed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showOn(QScreen* screen, bool fullScreen);
    void settleGeometry();
    void screenRemoved(QScreen* screen);
    void handBackActivation();

    QPointer<QWidget> m_mainWindow;
    AudienceView* m_view;
    QRect m_windowed;
    bool m_fullScreen = false;
    bool m_placing = false;
    // The program's window that last had the activation, to be given it back.
    QPointer<QWindow> m_lastActive;
};
