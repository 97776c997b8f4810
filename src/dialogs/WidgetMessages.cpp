// Message boxes and input prompts on screen, for the running program.
#include "dialogs/WidgetMessages.h"

#include "screen/HandlerAbandon.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <limits>

namespace {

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

} // namespace

void WidgetMessages::ShowMessage(const QString& text, const QString& title, MessageIcon icon)
{
    QMessageBox box(boxIcon(icon), shownTitle(title), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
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
    HandlerAbandon::BoxOpening();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    HandlerAbandon::BoxClosed();
    return accepted ? dialog.textValue() : QString();
}

bool WidgetMessages::AskYesNo(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, shownTitle(title), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    HandlerAbandon::BoxOpening();
    const bool yes = box.exec() == QMessageBox::Yes;
    HandlerAbandon::BoxClosed();
    return yes;
}
