// A picture drawn by the program (the logo, the host) as large as its place
// allows without changing its shape, drawn afresh for each size so that it
// stays sharp on a big screen.
#pragma once

#include <QPixmap>
#include <QWidget>

class AudiencePicture : public QWidget {
    Q_OBJECT
public:
    using Drawing = QPixmap (*)(qreal ratio);

    AudiencePicture(const char* name, const QString& accessibleName, Drawing drawing, QSize naturalSize,
                    QWidget* parent);

    // Where the picture stands within the widget.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Drawing m_drawing;
    QSize m_naturalSize;
    QPixmap m_drawn;
};
