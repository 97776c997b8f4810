// What a text panel of the main window says in words.
#include "controls/PanelReading.h"

#include "controls/TextPanel.h"

#include <QHash>
#include <QWidget>

namespace {

// The panels by the names the layout gives them; any other panel is read as
// the statistics panel is: as a table, if it holds one.
Panel panelNamed(const QString& name)
{
    static const QHash<QString, Panel> kPanels{{QStringLiteral("picresult"), Panel::roster},
                                               {QStringLiteral("picOngoing"), Panel::statistics},
                                               {QStringLiteral("picbox"), Panel::chain},
                                               {QStringLiteral("piclevel"), Panel::marker},
                                               {QStringLiteral("picBank"), Panel::bank}};
    return kPanels.value(name, Panel::statistics);
}

// The chain panel beside the marker panel; nothing for any other.
PanelPrint chainBeside(const TextPanel& panel, Panel which)
{
    if (which == Panel::marker) {
        const QWidget* surface = panel.parentWidget();
        if (const auto* chainPanel = surface ? surface->findChild<const TextPanel*>(QStringLiteral("picbox")) : nullptr)
            return chainPanel->printed();
    }
    return PanelPrint();
}

} // namespace

QString PanelReading(const TextPanel& panel)
{
    const Panel which = panelNamed(panel.objectName());
    return PanelReading(which, panel.printed(), chainBeside(panel, which));
}

QString PanelSummary(const TextPanel& panel)
{
    const Panel which = panelNamed(panel.objectName());
    return PanelSummary(which, panel.printed(), chainBeside(panel, which));
}
