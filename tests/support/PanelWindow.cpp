// A text panel alone in a small shown window.
#include "support/PanelWindow.h"

#include <QCoreApplication>
#include <QTest>

void PrintLines(TextPanel& panel, const PanelLines& lines)
{
    for (const QList<PanelItem>& items : lines)
        panel.PrintLine(items);
}

void SettlePaints()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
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
