// The main window's zoom: every control of the layout placed, sized and
// lettered at one scale, from actual size to four times it, with the panels'
// lines and print zones, the pictures and the message boxes' text. Zoom In,
// Zoom Out and Actual Size step it; Fit to Window follows the window's size.
// The scale is kept in the program's settings between runs.
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QRect>

class QMainWindow;
class QWidget;
struct MainControls;

class ConsoleZoom : public QObject {
    Q_OBJECT
public:
    static constexpr int kSmallest = 100; // per cent
    static constexpr int kLargest = 400;

    // Takes the layout as it stands as actual size, then the kept zoom.
    explicit ConsoleZoom(MainControls& ui);

    // The zoom in per cent.
    int percent() const { return m_percent; }
    void zoomIn();
    void zoomOut();
    void actualSize();
    void setFitToWindow(bool fit);
    void setPercent(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QWidget* control;
        QRect rect;
        QFont font;
    };
    void apply(int percent);
    void fit();
    void keep() const;
    void followMenu();

    MainControls& m_ui;
    QList<Placed> m_placed;
    QSize m_extent; // the whole layout at actual size
    int m_percent = kSmallest;
    bool m_fits = false;
};
