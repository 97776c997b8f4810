// The evening chart as a widget: drawn afresh to fill whatever size it has.
#pragma once

#include "record/EveningSeries.h"

#include <QWidget>

class QImage;

class EveningChartView : public QWidget {
    Q_OBJECT
public:
    explicit EveningChartView(QWidget* parent = nullptr);

    void setSeries(const EveningSeries& series);
    const EveningSeries& series() const { return m_series; }

    // The chart as it stands, at the widget's size and the screen's density.
    QImage picture() const;

    QSize sizeHint() const override { return QSize(880, 560); }
    QSize minimumSizeHint() const override { return QSize(360, 300); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EveningSeries m_series;
};
