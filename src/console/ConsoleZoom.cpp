// The main window's zoom.
#include "console/ConsoleZoom.h"

#include "console/MainControls.h"
#include "console/ScreenArtwork.h"
#include "controls/TextPanel.h"
#include "dialogs/WidgetMessages.h"
#include "files/ProgramSettings.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// The steps of Zoom In and Zoom Out, in per cent.
constexpr int kZoomSteps[] = {100, 125, 150, 175, 200, 250, 300, 350, 400};
// This one group keeps both the zoom percent and whether the layout fits the window.
const QString kZoomGroup = QStringLiteral("Console");

// An edge of the layout at the zoom; both edges of a control are scaled, so
// that controls that meet at actual size still meet.
int zoomedEdge(int edge, int percent)
{
    // At 125%, an edge at 50 becomes 62.5, which lround rounds to 63. One control ending at 50 and
    // the next starting at 50 both land on 63, so no gap opens between them.
    return int(std::lround(edge * percent / 100.0));
}

// Pixel-sized fonts go through the same rounding and stay at least 1 pixel. Point sizes are scaled
// as fractions, without rounding.
QFont zoomedFont(QFont font, int percent)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, zoomedEdge(font.pixelSize(), percent)));
    else
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    return font;
}

} // namespace

ConsoleZoom::ConsoleZoom(MainControls& ui) : QObject(ui.quandrel), m_ui(ui)
{
    QWidget* surface = ui.quandrel->centralWidget();
    // Each control's geometry and font are recorded at actual size. apply() always scales from
    // these, never from the current sizes, so zooming in and out again gathers no rounding error.
    for (QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The panels place their scroll bars themselves; the background is never seen.
        if (qobject_cast<QScrollBar*>(control) || control->objectName() == QLatin1String("background"))
            continue;
        m_placed.append({control, control->geometry(), control->font()});
        // right() and bottom() of a QRect are inclusive, hence the +1. The extent is the size that
        // holds every recorded control.
        m_extent = m_extent.expandedTo(QSize(control->geometry().right() + 1, control->geometry().bottom() + 1));
    }
    surface->installEventFilter(this);
    connect(ui.zoomin, &QAction::triggered, this, &ConsoleZoom::zoomIn);
    connect(ui.zoomout, &QAction::triggered, this, &ConsoleZoom::zoomOut);
    connect(ui.actualsize, &QAction::triggered, this, &ConsoleZoom::actualSize);
    connect(ui.fittowindow, &QAction::toggled, this, &ConsoleZoom::setFitToWindow);

    const auto settings = ProgramSettings();
    settings->beginGroup(kZoomGroup);
    // The stored percent is clamped, so a value outside the range cannot be applied.
    const int kept = std::clamp(settings->value(QStringLiteral("zoom"), kSmallest).toInt(), kSmallest, kLargest);
    m_fits = settings->value(QStringLiteral("fitToWindow"), false).toBool();
    // Fitting overrides the stored percent. At actual size nothing needs applying, since the
    // controls already stand there.
    if (m_fits)
        fit();
    else if (kept != kSmallest)
        apply(kept);
    followMenu();
}

void ConsoleZoom::zoomIn()
{
    // The zoom moves to the first step above the current percent: a fitted 137% zooms in to 150.
    // When none is above, nothing happens.
    for (int step : kZoomSteps)
        if (step > m_percent) {
            setPercent(step);
            return;
        }
}

void ConsoleZoom::zoomOut()
{
    // The steps are searched from the top down for the first one below: from 137% this gives 125.
    for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step)
        if (*step < m_percent) {
            setPercent(*step);
            return;
        }
}

void ConsoleZoom::actualSize()
{
    setPercent(kSmallest);
}

void ConsoleZoom::setPercent(int percent)
{
    // A zoom chosen by hand ends fitting to the window.
    m_fits = false;
    apply(std::clamp(percent, kSmallest, kLargest));
    followMenu();
    keep();
}

void ConsoleZoom::setFitToWindow(bool fits)
{
    // Turning fitting off keeps whatever zoom fitting last set.
    if (fits == m_fits)
        return;
    m_fits = fits;
    if (m_fits)
        fit();
    followMenu();
    keep();
}

void ConsoleZoom::fit()
{
    const QSize room = m_ui.quandrel->centralWidget()->size();
    // An empty extent or an empty central widget would give a zero or useless scale, so the layout
    // is left as it is.
    if (m_extent.isEmpty() || room.isEmpty())
        return;
    const double scale = std::min(double(room.width()) / m_extent.width(), double(room.height()) / m_extent.height());
    // With room 1000 by 700 and an extent of 800 by 600, the scale is the smaller of 1.25 and
    // 1.1667. It is floored to 116%, which need not be one of the steps.
    const int percent = std::clamp(int(std::floor(scale * 100)), kSmallest, kLargest);
    if (percent != m_percent)
        apply(percent);
}

void ConsoleZoom::apply(int percent)
{
    m_percent = percent;
    const double zoom = percent / 100.0;
    for (const Placed& placed : m_placed) {
        const QRect& rect = placed.rect;
        const QPoint topLeft(zoomedEdge(rect.left(), percent), zoomedEdge(rect.top(), percent));
        const QPoint past(zoomedEdge(rect.left() + rect.width(), percent),
                          zoomedEdge(rect.top() + rect.height(), percent));
        placed.control->setGeometry(QRect(topLeft, QSize(past.x() - topLeft.x(), past.y() - topLeft.y())));
        // A TextPanel is given the factor and scales its own text. Other controls get their
        // recorded font, scaled; at actual size that font is given back exactly.
        if (auto* panel = qobject_cast<TextPanel*>(placed.control))
            panel->setZoom(zoom);
        else
            placed.control->setFont(percent == kSmallest ? placed.font : zoomedFont(placed.font, percent));
        if (auto* artwork = placed.control->findChild<ScreenArtwork*>(QString(), Qt::FindDirectChildrenOnly))
            artwork->setZoom(zoom);
    }
    // The program's message texts take the same zoom.
    WidgetMessages::setTextZoom(zoom);
}

void ConsoleZoom::followMenu()
{
    m_ui.zoomin->setEnabled(m_percent < kLargest);
    m_ui.zoomout->setEnabled(m_percent > kSmallest);
    // Blocking signals keeps setChecked from calling setFitToWindow back.
    const QSignalBlocker quiet(m_ui.fittowindow);
    m_ui.fittowindow->setChecked(m_fits);
}

void ConsoleZoom::keep() const
{
    const auto settings = ProgramSettings();
    settings->beginGroup(kZoomGroup);
    settings->setValue(QStringLiteral("zoom"), m_percent);
    settings->setValue(QStringLiteral("fitToWindow"), m_fits);
}

bool ConsoleZoom::eventFilter(QObject* watched, QEvent* event)
{
    // While fitting, each resize of the central widget fits the layout to the new room.
    if (m_fits && event->type() == QEvent::Resize && watched == m_ui.quandrel->centralWidget())
        fit();
    return QObject::eventFilter(watched, event);
}
