// Every key of the main window, read from its items and buttons.
#include "dialogs/KeyList.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QCoreApplication>

namespace {

// Turns each shortcut into the desktop's own wording and joins them with ", ". For example, Ctrl+Z
// and Alt+Backspace give "Ctrl+Z, Alt+Backspace"; an empty list gives an empty text.
QString written(const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& key : keys)
        texts.append(key.toString(QKeySequence::NativeText));
    return texts.join(QStringLiteral(", "));
}

// Adds one row per item that has at least one shortcut and skips separators. Items inside a
// submenu are not visited; only the submenu's own entry is considered.
void addItems(QList<KeyRow>& rows, const QList<QAction*>& items, const QString& where)
{
    for (const QAction* item : items)
        if (!item->isSeparator() && !item->shortcuts().isEmpty())
            rows.append({written(item->shortcuts()), ShownCaption(item->text()), where});
}

} // namespace

// Walks the caption once. A single '&' is dropped, and "&&" keeps the second '&' by stepping i
// past it. For example, "Lee && Sam" gives "Lee & Sam", and a trailing lone '&' vanishes.
QString ShownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // "&&" stands for one ampersand; a single one marks the access key.
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                shown += caption[++i];
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

QList<KeyRow> KeysOf(const QMainWindow* window)
{
    QList<KeyRow> rows;
    // A menu-bar entry that opens a menu contributes that menu's items, labelled with the menu's
    // shown title plus " menu". An entry with no menu is treated as an item of the "menu bar"
    // itself.
    for (QAction* top : window->menuBar()->actions()) {
        if (QMenu* menu = top->menu())
            addItems(rows, menu->actions(), ShownCaption(menu->title()) + QCoreApplication::translate("KeyList", " menu"));
        else
            addItems(rows, {top}, QCoreApplication::translate("KeyList", "menu bar"));
    }
    // The buttons in the order Tab visits them, hidden and greyed ones too.
    QList<const QPushButton*> seen;
    // The walk stops when the focus chain comes back round to the window. The seen list keeps a
    // button from being counted twice, and isAncestorOf drops widgets outside this window.
    for (QWidget* next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
        const auto* button = qobject_cast<const QPushButton*>(next);
        if (!button || seen.contains(button) || !window->isAncestorOf(button))
            continue;
        seen.append(button);
        // This is the Alt+letter that follows a single '&' in the caption. It is empty when the
        // caption has no such marker, and the button is then left out.
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (!key.isEmpty())
            rows.append({written({key}), ShownCaption(button->text()), QCoreApplication::translate("KeyList", "button")});
    }
    return rows;
}
