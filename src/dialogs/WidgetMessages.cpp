// Message boxes and input prompts on screen, for the running program.
#include "dialogs/WidgetMessages.h"

#include "screen/HandlerAbandon.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <cmath>
#include <limits>

namespace {

// Error maps to Critical. None, and any value outside the four cases, falls through to NoIcon.
QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// This zoom is shared by every box and prompt built here. It starts at actual size and is changed
// only through setTextZoom.
double gMessageZoom = 1.0;

// The box's text at the console's zoom; at actual size it is left alone.
void zoomText(QWidget& box)
{
    // The comparison is exact, so only precisely 1.0 skips the scaling.
    if (gMessageZoom == 1.0)
        return;
    QFont font = box.font();
    // A font sized in pixels is scaled and rounded to whole pixels; for example, 13 px at 1.5
    // gives 19.5, which rounds to 20. A font sized in points keeps fractions, so 9 pt at 1.25
    // gives 11.25 pt.
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * gMessageZoom)));
    else
        font.setPointSizeF(font.pointSizeF() * gMessageZoom);
    // The font is set on the box itself, so its child widgets follow it unless they set a font of
    // their own.
    box.setFont(font);
}

} // namespace

void WidgetMessages::setTextZoom(double zoom)
{
    gMessageZoom = zoom;
}

double WidgetMessages::textZoom()
{
    return gMessageZoom;
}

void WidgetMessages::ShowMessage(const QString& text, const QString& title, MessageIcon icon)
{
    // The box is modal over whatever window is active. When no window is active it has no parent.
    QMessageBox box(boxIcon(icon), shownTitle(title), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Plain text shows characters such as '<' and '&' as they are.
    box.setTextFormat(Qt::PlainText);
    zoomText(box);
    // BoxOpening and BoxClosed bracket exec, and the same pair surrounds every box and prompt
    // here.
    HandlerAbandon::BoxOpening();
    box.exec();
    HandlerAbandon::BoxClosed();
}

QString WidgetMessages::AskText(const QString& prompt, const QString& title,
                                const QString& defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(shownTitle(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // Names may be long; the entry must not cut them short.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(std::numeric_limits<int>::max());
    zoomText(dialog);
    HandlerAbandon::BoxOpening();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    HandlerAbandon::BoxClosed();
    // Cancelling returns an empty text, the same as accepting an empty entry.
    return accepted ? dialog.textValue() : QString();
}

bool WidgetMessages::AskYesNo(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, shownTitle(title), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Enter answers Yes, while Escape and closing the box answer No.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    zoomText(box);
    HandlerAbandon::BoxOpening();
    const bool yes = box.exec() == QMessageBox::Yes;
    HandlerAbandon::BoxClosed();
    return yes;
}
