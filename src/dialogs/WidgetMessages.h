// Message boxes and input prompts on screen, for the running program. A box
// closed because the program is quitting ends the handler that opened it
// (HandlerAbandon).
#pragma once

#include "screen/MessageSeam.h"

class WidgetMessages : public MessageSeam {
public:
    void ShowMessage(const QString& text, const QString& title = QString(),
                     MessageIcon icon = MessageIcon::None) override;
    QString AskText(const QString& prompt, const QString& title = QString(),
                    const QString& defaultText = QString()) override;
    bool AskYesNo(const QString& text, const QString& title = QString()) override;

    // The size of the boxes' and prompts' text, as the console is zoomed (1 is actual size).
    static void setTextZoom(double zoom);
    static double textZoom();
};
