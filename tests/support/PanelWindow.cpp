// A text panel alone in a small shown window.
#include "support/PanelWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

void PrintLines(TextPanel& panel, const PanelLines& lines)
{
    for (const QList<PanelItem>& items : lines)
        panel.PrintLine(items);
}

namespace {

// Posted behind the paints that are asked for: a widget's update() posts an
// update request at the low priority, and posted events of one priority
// arrive in the order they were posted.
class PaintMarker : public QObject {
public:
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 71);
    bool arrived = false;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != kType)
            return QObject::event(event);
        arrived = true;
        return true;
    }
};

} // namespace

bool SettlePaints()
{
    // Twice: the second marker comes after whatever the first paints asked for.
    for (int round = 0; round < 2; ++round) {
        PaintMarker marker;
        QCoreApplication::postEvent(&marker, new QEvent(PaintMarker::kType), Qt::LowEventPriority);
        if (!QTest::qWaitFor([&marker] { return marker.arrived; }, 10000))
            return false;
    }
    return true;
}

PanelWindow::PanelWindow() : m_panel(new TextPanel(&m_window))
{
    m_panel->setGeometry(10, 10, 260, 140);
    m_window.resize(280, 160);
    m_window.show();
}

bool PanelWindow::waitUntilExposed()
{
    return QTest::qWaitForWindowExposed(&m_window);
}
