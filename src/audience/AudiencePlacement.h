// Where the audience display opens: as the quiz master left it when the same
// screens are there; otherwise full screen on a screen that does not hold the
// main window, or, with one screen, as an ordinary window to be dragged to a
// projector. The place is kept in the program's settings between runs.
#pragma once

#include <QRect>
#include <QString>

#include <optional>

class QScreen;
class QWidget;

struct AudiencePlace {
    QString screenName;
    int screenIndex = -1;    // its place among the screens, telling apart screens of one name
    QRect windowed;          // the window's place when it is not full screen
    bool fullScreen = false;
    int screenCount = 0;     // how many screens there were

    bool operator==(const AudiencePlace& other) const = default;
};

struct AudienceOpening {
    QScreen* screen = nullptr;
    QRect windowed;
    bool fullScreen = false;
};

// `keepClear` is where the main window's controls stand on the screen: with
// one screen the display opens beside them, covering none of them.
AudienceOpening ChooseAudienceOpening(const std::optional<AudiencePlace>& saved, QScreen* mainScreen,
                                      const QRect& keepClear = QRect());

// The largest 16:9 window, at most 1280 x 720, in the screen's free area
// beside (right of or below) `keepClear`; with no room for one 320 pixels
// wide, the default place.
QRect PlaceBeside(const QScreen* screen, const QRect& keepClear);

// Where a main window's controls stand on the screen: its central widget's
// children, shown or not, in global coordinates; empty for any other window.
QRect ControlsArea(const QWidget* window);

// An ordinary window in the middle of the screen's free area: 16:9, at most
// 1280 x 720 and two thirds of the area.
QRect DefaultWindowedPlace(const QScreen* screen);

std::optional<AudiencePlace> ReadAudiencePlace();
void SaveAudiencePlace(const AudiencePlace& place);
