// The main window as a view of the show: it draws the board from the feed onto
// the real controls (the panels' lines, the boxes' texts, which controls show
// and are enabled, the View menu's ticks, Pause Clock and the time box's
// colour in the round's last seconds), each change as it comes and only what
// changed, and never changes the show.
#pragma once

#include "board/Board.h"
#include "board/BoardChanges.h"

#include <QObject>

class QWidget;
class TextPanel;
class ShowFeed;
struct MainControls;

class ConsoleView : public QObject {
    Q_OBJECT
public:
    // Draws `board` whole at once, then follows the feed.
    ConsoleView(MainControls& ui, ShowFeed& feed, const Board& board, QObject* parent = nullptr);

    void draw(const Board& board, const BoardChanges& changes);

    // The control of the main window that stands for `control`.
    QWidget* widget(Control control) const;

private:
    void drawPanel(TextPanel& panel, const PanelPrint& print);
    void drawBox(Box box, const QString& text);
    void drawClock(const Board& board);
    void markTable(TextPanel& panel);

    MainControls& m_ui;
    bool m_lastSeconds = false;
};
