// One text panel of the board as the rules print on it: what they print is kept
// as the panel's lines, and the panel is marked changed.
#pragma once

#include "screen/PanelSurface.h"

#include <functional>

class BoardPanel : public PanelSurface {
public:
    // Prints into `print`; `changed` is called after each change.
    BoardPanel(PanelPrint& print, std::function<void()> changed);

    void ClearPanel() override;
    void PrintLine(const QList<PanelItem>& items = {}) override;
    void SetPanelFont(std::optional<double> pointSize, std::optional<bool> bold = std::nullopt) override;
    PanelPrint printed() const override { return m_print; }

private:
    PanelPrint& m_print;
    std::function<void()> m_changed;
};
