// The "Evening Chart" window.
#include "chart/EveningChartWindow.h"

#include "files/NumberText.h"
#include "files/WholeFile.h"
#include "record/EveningExport.h"
#include "record/EveningRecorder.h"
#include "record/EveningSeries.h"
#include "screen/MessageSeam.h"
#include "chart/EveningChartView.h"
#include "dialogs/SaveFileChoice.h"

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QImageWriter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace {

// The flags leave out ItemIsEditable: a cell can be reached and selected, so a screen reader can
// move through the table, but it cannot be changed.
QTableWidgetItem* chartCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

// 250 becomes "£ 250", the same form the chart's description uses.
QString chartPounds(qint64 pounds)
{
    return QStringLiteral("£ ") + QString::number(pounds);
}

} // namespace

// Qt::Window makes this a window of its own even though it has a parent.
EveningChartWindow::EveningChartWindow(EveningRecorder& recorder, MessageSeam& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), m_recorder(recorder), m_messages(messages)
{
    setObjectName(QStringLiteral("eveningchartwindow"));
    setWindowTitle(tr("Evening Chart"));
    setAccessibleName(tr("Evening Chart"));

    m_chart = new EveningChartView;
    m_table = new QTableWidget;
    m_table->setObjectName(QStringLiteral("eveningtable"));
    m_table->setAccessibleName(tr("evening table"));
    m_table->setAccessibleDescription(
        tr("Each round's bank, the running total, and each player's link strength"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setAlternatingRowColors(true);

    m_saveImage = new QPushButton(tr("Save Image..."));
    m_saveImage->setObjectName(QStringLiteral("saveimage"));
    m_saveImage->setAccessibleName(tr("Save Image..."));
    // Without this, Enter pressed elsewhere in the window could press the button.
    m_saveImage->setAutoDefault(false);

    auto* split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("eveningsplit"));
    // Neither the chart nor the table can be dragged down to nothing.
    split->setChildrenCollapsible(false);
    split->addWidget(m_chart);
    split->addWidget(m_table);
    // Height the window gains goes four parts to the chart for each part to the table.
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    // Room for the chart and for about five rounds of the table.
    split->setSizes({560, 170});

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_saveImage);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    resize(960, 760);

    connect(m_saveImage, &QPushButton::clicked, this, &EveningChartWindow::askAndSaveImage);
    connect(&m_recorder, &EveningRecorder::changed, this, &EveningChartWindow::refresh);
    // The window is filled once at once, then again on each change the recorder signals.
    refresh();
    // Exit, or the main window's close box, ends the program: the chart must
    // not keep it running on its own.
    if (parent)
        parent->installEventFilter(this);
}

bool EveningChartWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the parent's Close closes this window. The event is handed on to the base filter, so
    // the parent's own close still goes ahead.
    if (watched == parentWidget() && event->type() == QEvent::Close)
        close();
    return QWidget::eventFilter(watched, event);
}

void EveningChartWindow::refresh()
{
    // The series is built afresh from the whole record. The table is then filled from the chart's
    // copy of it.
    m_chart->setSeries(SeriesOf(m_recorder.record()));
    fillTable();
}

void EveningChartWindow::fillTable()
{
    // Reading the chart's series, not the record, keeps the table and the chart showing the same
    // figures.
    const EveningSeries& series = m_chart->series();
    QStringList headings{tr("Round"), tr("Round bank"), tr("Running total")};
    for (const StrengthLine& line : series.players)
        headings.append(line.label);
    // clear() drops the items and headings of the last fill. The column count is then set again,
    // so a player who joins gets a column.
    m_table->clear();
    m_table->setColumnCount(int(headings.size()));
    m_table->setRowCount(int(series.roundCount()));
    m_table->setHorizontalHeaderLabels(headings);
    for (int round = 0; round < series.roundCount(); ++round) {
        m_table->setItem(round, 0, chartCell(QString::number(series.roundNumbers[round])));
        m_table->setItem(round, 1, chartCell(chartPounds(series.banks[round])));
        m_table->setItem(round, 2, chartCell(chartPounds(series.runningTotals[round])));
        for (int player = 0; player < series.players.size(); ++player) {
            const std::optional<float>& strength = series.players[player].strengths[round];
            // A player who was not on the roster in that round has no strength there, and gets an
            // empty cell.
            m_table->setItem(round, 3 + player, chartCell(strength ? FloatText(*strength) : QString()));
        }
    }
    m_table->resizeColumnsToContents();
    // Every heading whole, a name's too, with room either side.
    QHeaderView* header = m_table->horizontalHeader();
    // The room is twice the style's header margin plus 8 pixels: a margin of 4 gives 16.
    const int room = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    // Each column keeps the wider of two widths: its contents as sized above, or its heading's
    // text plus the room.
    for (int column = 0; column < headings.size(); ++column)
        header->resizeSection(column, std::max(header->sectionSize(column),
                                               header->fontMetrics().horizontalAdvance(headings[column]) + room));
}

void EveningChartWindow::askAndSaveImage()
{
    // The name suggested is built from the record with a png extension, and is offered inside the
    // export folder.
    const QString suggested = EveningFileName(m_recorder.record(), QStringLiteral("png"));
    const QString path = ChooseFileToWrite(
        this, {tr("Save Image"), QStringLiteral("saveimagedialog"),
               QDir(EveningExportFolder()).filePath(suggested), tr("PNG images (*.png)"),
               QStringLiteral("png")});
    // An empty path means the choice was cancelled, and nothing is written.
    if (!path.isEmpty())
        saveImageTo(path);
}

bool EveningChartWindow::saveImageTo(const QString& path)
{
    // The PNG is encoded into memory first, so the file is written in one step, and only once
    // encoding has worked.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    QString error;
    if (!writer.write(m_chart->picture()))
        error = writer.errorString();
    else
        error = WriteWholeFile(path, bytes);
    // Each branch leaves the error empty only when its step worked.
    if (error.isEmpty())
        return true;
    // The path is shown with the platform's own separators, and the reason on a line of its own.
    m_messages.ShowMessage(tr("The chart could not be saved to\n%1\n\n%2")
                               .arg(QDir::toNativeSeparators(path), error),
                           QCoreApplication::translate("Messages", "Error"), MessageIcon::Error);
    return false;
}
