// Draws the pictures that the main window's first frame does not show, the
// hidden host picture and the window icon, once that frame has been painted,
// so that start-up does not wait for them. Should the host picture be shown
// before then, it is drawn at that moment.
#pragma once

#include <QObject>

class QLabel;
class QWidget;

class LateArtwork : public QObject {
    Q_OBJECT
public:
    LateArtwork(QWidget* window, QLabel* hostPicture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawHostPicture();
    void finish();

    QWidget* m_window;
    QLabel* m_hostPicture;
    bool m_scheduled = false;
};
