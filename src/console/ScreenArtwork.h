// Keeps a picture drawn by the program sharp on its screen: the label shows it
// drawn for the device pixel ratio of the screen the window is on, and it is
// drawn again when the window moves to a screen of another ratio. A picture
// may be drawn late: it is drawn when asked or when its label is shown,
// whichever comes first.
#pragma once

#include <QObject>
#include <QPixmap>

class QLabel;

class ScreenArtwork : public QObject {
    Q_OBJECT
public:
    using Drawing = QPixmap (*)(qreal ratio);

    ScreenArtwork(QLabel* label, Drawing drawing);

    // Draws the picture for the label's screen, unless it is drawn for it already.
    void draw();
    bool isDrawn() const;
    // Draws it `zoom` times its size from now on (again, if drawn already).
    void setZoom(qreal zoom);
    QLabel* label() const { return m_label; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label;
    Drawing m_drawing;
    qreal m_zoom = 1.0;
    qreal m_drawnZoom = 1.0;
};
