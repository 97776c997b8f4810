// A screen for tests of the rules without a window.
#include "support/RecordingScreen.h"

namespace {
constexpr qsizetype kZoneColumns = 14;
}

void RecordedPanel::PrintLine(const QList<PanelItem>& items)
{
    PrintedLine line{{}, m_print.pointSize, m_print.bold};
    for (const PanelItem& item : items)
        line.items.append(item.text);
    m_print.lines.append(line);
}

void RecordedPanel::SetPanelFont(std::optional<double> pointSize, std::optional<bool> bold)
{
    if (pointSize)
        m_print.pointSize = *pointSize;
    if (bold)
        m_print.bold = *bold;
}

QStringList RecordedPanel::lineTexts() const
{
    QStringList texts;
    for (const PrintedLine& line : m_print.lines) {
        QString text;
        for (qsizetype i = 0; i < line.items.size(); ++i) {
            if (i > 0) {
                const qsizetype zoneStart = (text.size() + kZoneColumns - 1) / kZoneColumns * kZoneColumns;
                text += QString(std::max<qsizetype>(1, zoneStart - text.size()), u' ');
            }
            text += line.items[i];
        }
        texts.append(text);
    }
    return texts;
}

RecordingScreen::RecordingScreen()
{
    // As the main window's layout leaves its controls.
    for (Control hidden : {Control::rosterPanel, Control::statisticsPanel, Control::hostPicture})
        m_shown[hidden] = false;
    for (Control disabled : {Control::stop, Control::correct, Control::wrong, Control::bank})
        m_enabled[disabled] = false;
    m_texts[Box::time] = QStringLiteral("180");
    m_ticked[MenuTick::logo] = true;
    for (Panel large : {Panel::chain, Panel::marker, Panel::bank})
        m_panels[large].SetPanelFont(13.5, false);
}
