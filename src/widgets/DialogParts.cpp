// Small pieces shared by the layouts of the two player-list dialogs.
#include "widgets/DialogParts.h"

#include "widgets/FolderList.h"
#include "widgets/PanelFont.h"
#include "widgets/TextPanelAccessible.h"

#include <QPushButton>
#include <QWidget>

// Makes a push button owned by the window at a fixed place, with its accessible name the same as
// its caption; the object name is read from the plain string as Latin-1.
QPushButton* DialogButton(QWidget* window, const char* name, const QString& caption, QRect rect)
{
    auto* button = new QPushButton(caption, window);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(caption);
    button->setGeometry(rect);
    // Neither auto-default nor default, so no button of the dialog is marked as the one Enter
    // presses.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The object name is "Dir1" in every dialog that uses it, so a lookup by that name finds it in any
// of them.
FolderList* DialogFolderList(QWidget* window, QRect rect)
{
    auto* folders = new FolderList(window);
    folders->setObjectName(QStringLiteral("Dir1"));
    folders->setAccessibleName(QStringLiteral("folder list"));
    folders->setGeometry(rect);
    return folders;
}

void ShapeDialog(QWidget* window, const char* name, const QString& caption, QSize client)
{
    // Comes first so that a text panel made in the window afterwards gets its screen-reader
    // interface; calling it again installs nothing more.
    TextPanelAccessible::installFactory();
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(caption);
    window->setAccessibleName(caption);
    window->setFont(PanelFont(8.25));
    window->resize(client);
}
