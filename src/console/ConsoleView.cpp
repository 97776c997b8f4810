// The main window drawn from the board.
#include "console/ConsoleView.h"

#include "console/MainControls.h"
#include "controls/TextPanel.h"
#include "controls/UnheardChange.h"
#include "feed/ShowFeed.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ConsoleView::ConsoleView(MainControls& ui, ShowFeed& feed, const Board& board, QObject* parent)
    : QObject(parent), m_ui(ui)
{
    draw(board, BoardChanges::everything());
    connect(&feed, &ShowFeed::boardChanged, this, &ConsoleView::draw);
}

QWidget* ConsoleView::widget(Control control) const
{
    switch (control) {
    case Control::rosterPanel:
        return m_ui.picresult;
    case Control::statisticsPanel:
        return m_ui.picOngoing;
    case Control::chainPanel:
        return m_ui.picbox;
    case Control::markerPanel:
        return m_ui.piclevel;
    case Control::bankPanel:
        return m_ui.picBank;
    case Control::playerBox:
        return m_ui.Text1;
    case Control::timeBox:
        return m_ui.txttime;
    case Control::start:
        return m_ui.cmdStart;
    case Control::stop:
        return m_ui.cmdstop;
    case Control::correct:
        return m_ui.right;
    case Control::wrong:
        return m_ui.wrong;
    case Control::bank:
        return m_ui.cmdbank;
    case Control::outcomeFrame:
        return m_ui.Frame3;
    case Control::logo:
        return m_ui.imgLogo;
    case Control::hostPicture:
        break;
    }
    return m_ui.imgVelmora;
}

void ConsoleView::draw(const Board& board, const BoardChanges& changes)
{
    TextPanel* const panels[kPanelCount] = {m_ui.picresult, m_ui.picOngoing, m_ui.picbox, m_ui.piclevel,
                                            m_ui.picBank};
    for (int which = 0; which < kPanelCount; ++which)
        if (changes.panel(Panel(which)))
            drawPanel(*panels[which], board.panels[which]);
    for (Panel table : {Panel::roster, Panel::statistics})
        if (changes.panel(table))
            markTable(*panels[int(table)]);
    if (changes.playerBox)
        drawBox(Box::player, board.playerBox);
    if (changes.timeBox)
        drawBox(Box::time, board.timeBox);
    // In the order the rules changed them: hiding the control in the focus
    // moves the focus on among the controls shown at that moment.
    for (Control control : changes.controls) {
        QWidget* shown = widget(control);
        shown->setVisible(board.isShown(control));
        shown->setEnabled(board.isEnabled(control));
    }
    if (changes.ticks) {
        m_ui.logo->setChecked(board.isTicked(MenuTick::logo));
        m_ui.Velmora->setChecked(board.isTicked(MenuTick::hostPicture));
        m_ui.ongoingstats->setChecked(board.isTicked(MenuTick::ongoingStats));
    }
    if (changes.clock)
        drawClock(board);
}

// The rules clear a panel and print on it line by line: lines printed since
// the panel was last drawn are printed after the ones it shows, and anything
// else is printed afresh (the panel repaints only the lines that differ).
void ConsoleView::drawPanel(TextPanel& panel, const PanelPrint& print)
{
    const QList<PanelLine>& shown = panel.lines();
    const qsizetype kept = shown.size();
    const auto same = [](const PanelLine& line, const PrintedLine& printed) {
        return line.items == printed.items && line.pointSize == printed.pointSize && line.bold == printed.bold;
    };
    bool printedAfter = kept > 0 && kept <= print.lines.size();
    for (qsizetype index = kept - 1; printedAfter && index >= 0; --index)
        printedAfter = same(shown[index], print.lines[index]);
    if (!printedAfter) {
        Reprint(panel, print);
        return;
    }
    for (qsizetype index = kept; index < print.lines.size(); ++index)
        PrintAgain(panel, print.lines[index]);
    panel.SetPanelFont(print.pointSize, print.bold);
}

void ConsoleView::drawBox(Box box, const QString& text)
{
    QLineEdit* shown = box == Box::player ? m_ui.Text1 : m_ui.txttime;
    // The time box in the focus is rewritten by the clock every second; a
    // screen reader hears the clock from the announcements instead.
    if (shown == m_ui.txttime && shown->hasFocus())
        ChangeUnheard(shown, [&] { shown->setText(text); });
    else
        shown->setText(text);
}

// Pause Clock can be chosen while the clock is started, and is ticked while it
// stands paused; the time box's digits turn red in the round's last seconds.
void ConsoleView::drawClock(const Board& board)
{
    m_ui.pauseclock->setEnabled(board.clockRunning);
    m_ui.pauseclock->setChecked(board.clockPaused);
    m_ui.pausemark->setVisible(board.clockPaused);
    if (board.lastSeconds == m_lastSeconds)
        return;
    m_lastSeconds = board.lastSeconds;
    QPalette colours;
    if (m_lastSeconds) {
        // A red dark enough to read well on the box's white.
        const QColor warning(192, 0, 0);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            colours.setColor(group, QPalette::Text, warning);
    }
    // An empty palette gives the box its own colours back.
    m_ui.txttime->setPalette(colours);
}

// In a statistics table, the row of the player with the lowest link strength
// is painted red and that of the strongest green, each the first on the
// roster among equals, as the verdict counts them; from the figures printed.
void ConsoleView::markTable(TextPanel& panel)
{
    constexpr qsizetype kFirstRow = 3; // after the heading, the rule and an empty line
    constexpr qsizetype kColumns = 5;
    const QList<PanelLine>& lines = panel.lines();
    QHash<qsizetype, QColor> marks;
    if (lines.size() > kFirstRow && lines[0].items.size() == kColumns
        && lines[0].items[0] == QLatin1String("Player")) {
        qsizetype lowest = -1;
        qsizetype strongest = -1;
        float low = 0;
        float high = 0;
        for (qsizetype row = kFirstRow; row < lines.size(); ++row) {
            if (lines[row].items.size() != kColumns)
                continue;
            bool figure = false;
            const float strength = lines[row].items[kColumns - 1].trimmed().toFloat(&figure);
            if (!figure)
                continue;
            if (lowest < 0 || strength < low) {
                lowest = row;
                low = strength;
            }
            if (strongest < 0 || strength > high) {
                strongest = row;
                high = strength;
            }
        }
        if (strongest >= 0)
            marks.insert(strongest, QColor(0, 112, 0));
        if (lowest >= 0)
            marks.insert(lowest, QColor(192, 0, 0));
    }
    panel.setLineColours(marks);
}
