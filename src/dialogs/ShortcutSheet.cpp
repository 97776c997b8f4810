// The "Keyboard Shortcuts" window.
#include "dialogs/ShortcutSheet.h"

#include "dialogs/KeyList.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

// The table starts with no rows and three columns. Parenting to the main window makes the sheet a
// dialog over it that is destroyed along with it.
ShortcutSheet::ShortcutSheet(QMainWindow* mainWindow)
    : QDialog(mainWindow), m_mainWindow(mainWindow), m_table(new QTableWidget(0, 3, this)),
      m_notes(new QLabel(this)), m_close(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("shortcutsheet"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    setAccessibleName(tr("Keyboard Shortcuts"));
    // A non-modal sheet leaves the main window usable while the sheet is open.
    setModal(false);

    m_table->setObjectName(QStringLiteral("keytable"));
    m_table->setAccessibleName(tr("keys of the main window"));
    m_table->setHorizontalHeaderLabels({tr("Keys"), tr("Command"), tr("Where")});
    m_table->verticalHeader()->hide();
    // The table is read-only and selects one whole row at a time.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of moving from cell to cell.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // One line of text a row, so that every key shows without scrolling.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);

    m_notes->setObjectName(QStringLiteral("keynotes"));
    m_notes->setAccessibleName(tr("notes on keys"));
    // Plain text keeps the notes from being read as markup. The notes are joined one per line.
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setWordWrap(true);
    m_notes->setText(QStringList{
        tr("Alt+T belongs to both Total and Stop. Until the first round starts, Stop is greyed and Alt+T "
           "presses Total; from then on it moves the focus between Stop and Total, and Space presses the one "
           "that has it."),
        tr("An Alt key whose button is hidden or greyed does nothing, and types nothing into a box."),
        tr("Ctrl+A is Add Player, also in the player box and the time box: it does not select their text."),
        tr("Audience display: F11 or a double-click switches full screen on and off; Esc leaves full screen. "
           "F11 also works from the main window while the display is open."),
        tr("Zoom In, Zoom Out, Actual Size and Fit to Window (View menu) scale the main window's layout "
           "from 100 % to 400 %; the zoom is kept for the next start."),
    }.join(u'\n'));
    m_close->setObjectName(QStringLiteral("closesheet"));
    m_close->setAccessibleName(tr("Close"));
    // With autoDefault off, Enter does not press Close.
    m_close->setAutoDefault(false);
    // reject hides the sheet without deleting it. Escape takes the same path, so showOnTop can
    // show the same sheet again.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(m_notes);
    layout->addLayout(buttons);

    // Whatever an item comes to say (Undo names its step) is in the table at once.
    for (QAction* item : mainWindow->findChildren<QAction*>())
        connect(item, &QAction::changed, this, [this] {
            if (isVisible())
                fill();
        });
}

// If the sheet is already shown, this brings it to the front and gives it the keyboard.
void ShortcutSheet::showOnTop()
{
    show();
    raise();
    activateWindow();
}

void ShortcutSheet::showEvent(QShowEvent* event)
{
    // The table is refilled on every show, so it reflects the items as they are now.
    fill();
    // Size and place are set on the first show only. Later shows keep wherever the user moved or
    // resized the sheet.
    if (!m_placed) {
        m_placed = true;
        fitToTable();
        // This lines the sheet's centre up with the main window's centre. For example, with the
        // main centre at (800,450) and a 400×300 sheet whose rect centre is (199,149), the sheet
        // moves to (601,301).
        move(m_mainWindow->geometry().center() - rect().center());
    }
    QDialog::showEvent(event);
    // The table gets the focus after the base class has handled the show.
    m_table->setFocus();
}

// Large enough for the whole table, as far as the screen allows.
void ShortcutSheet::fitToTable()
{
    // This must run after fill, whose resizeColumnsToContents sets the column widths summed here.
    // The width is the frame on both sides, plus 40 pixels of slack, plus every column's width.
    const int frame = 2 * m_table->frameWidth();
    int width = frame + 40;
    for (int column = 0; column < m_table->columnCount(); ++column)
        width += m_table->columnWidth(column);
    // The height adds up the header, every row, the Close button, the gaps between the three
    // parts, and the top and bottom margins.
    int height = frame + m_table->horizontalHeader()->height();
    for (int row = 0; row < m_table->rowCount(); ++row)
        height += m_table->rowHeight(row);
    height += m_close->sizeHint().height() + 3 * layout()->spacing() + 2 * layout()->contentsMargins().top();
    // The notes wrap, so their height is measured at the width left over inside the side margins.
    height += m_notes->heightForWidth(width - 2 * layout()->contentsMargins().left()) + layout()->spacing();
    QSize wanted(width, height);
    if (const QScreen* screen = m_mainWindow->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

void ShortcutSheet::fill()
{
    // The sheet's own Escape key goes last, with a where such as "Keyboard Shortcuts window".
    QList<KeyRow> rows = KeysOf(m_mainWindow);
    rows.append({QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText), tr("Close"),
                 windowTitle() + tr(" window")});
    // Setting the row count trims surplus rows or adds new empty ones. Cells that already exist
    // are reused, and only missing ones are created.
    m_table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList cells = {rows[row].keys, rows[row].command, rows[row].where};
        for (int column = 0; column < cells.size(); ++column) {
            QTableWidgetItem* cell = m_table->item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                m_table->setItem(row, column, cell);
            }
            cell->setText(cells[column]);
        }
    }
    // Columns are re-measured after each fill, so a longer caption widens its column.
    m_table->resizeColumnsToContents();
}
