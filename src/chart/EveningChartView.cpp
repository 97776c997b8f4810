// The evening chart as a widget.
#include "chart/EveningChartView.h"

#include "chart/EveningChartDrawing.h"

#include <QImage>
#include <QPainter>

EveningChartView::EveningChartView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("eveningchartview"));
    setAccessibleName(tr("evening chart"));
    setAutoFillBackground(false);
    // The attribute tells Qt the widget paints every pixel itself, so Qt does not erase the
    // background before each paint event.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EveningChartView::setSeries(const EveningSeries& series)
{
    m_series = series;
    const qsizetype rounds = series.roundCount();
    // runningTotals.last() is read only when there is at least one round, so an empty series never
    // reaches it.
    setAccessibleDescription(
        rounds == 0 ? tr("No rounds played yet")
                    : tr("Money banked in %1 rounds, £ %2 in all, and the link strength of %3 players; "
                                     "the evening table holds the same figures")
                          .arg(QString::number(rounds), QString::number(series.runningTotals.last()),
                               QString::number(series.players.size())));
    update();
}

QImage EveningChartView::picture() const
{
    const qreal ratio = devicePixelRatioF();
    // The image has the widget's size in physical pixels: 880 by 560 at a ratio of 2 gives 1760 by
    // 1120. Setting the ratio on the image lets the painter keep working in the widget's own
    // units. The white fill gives the chart a background, because an RGB32 image starts with no
    // set contents.
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    EveningChartDrawing(m_series, QRectF(QPointF(0, 0), QSizeF(size()))).paint(painter);
    return image;
}

void EveningChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A fresh drawing is made for each paint, so its layout always follows the widget's current
    // size.
    EveningChartDrawing(m_series, QRectF(rect())).paint(painter);
}
