// Draws the pictures that the main window's first frame does not show, the
// hidden host picture and the window icon, once that frame has been painted,
// so that start-up does not wait for them. Should the host picture be shown
// before then, it is drawn at that moment (see ScreenArtwork).
#pragma once

#include <QObject>

class QWidget;
class ScreenArtwork;

class LateArtwork : public QObject {
    Q_OBJECT
public:
    LateArtwork(QWidget* window, ScreenArtwork* hostPicture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();

    QWidget* m_window;
    ScreenArtwork* m_hostPicture;
    bool m_scheduled = false;
};
