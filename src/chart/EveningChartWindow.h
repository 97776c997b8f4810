// The "Evening Chart" window: the chart of the evening's record, the same
// figures as a table for screen readers ("evening table"), and Save Image...
// to keep the chart as a PNG file. It follows the record while it is open,
// and closes with the window it belongs to.
#pragma once

#include <QWidget>

class EveningChartView;
class EveningRecorder;
class MessageSeam;
class QPushButton;
class QTableWidget;

class EveningChartWindow : public QWidget {
    Q_OBJECT
public:
    EveningChartWindow(EveningRecorder& recorder, MessageSeam& messages, QWidget* parent = nullptr);

    EveningChartView* chart() const { return m_chart; }
    QTableWidget* table() const { return m_table; }
    QPushButton* saveImageButton() const { return m_saveImage; }

    // Writes the chart as it stands to a PNG file in one step; a failure is
    // told with the path and the reason. True when written.
    bool saveImageTo(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void fillTable();
    void askAndSaveImage();

    EveningRecorder& m_recorder;
    MessageSeam& m_messages;
    EveningChartView* m_chart = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_saveImage = nullptr;
};
