// Small pieces shared by the layouts of the two player-list dialogs.
#include "dialogs/DialogParts.h"

#include "controls/ControlPlace.h"
#include "dialogs/FolderList.h"
#include "controls/PanelFont.h"
#include "controls/TextPanelAccessible.h"

#include <QPushButton>
#include <QWidget>
#include <QCoreApplication>

// Neither default nor auto-default, so pressing Enter in the dialog never presses this button.
QPushButton* DialogButton(QWidget* window, const char* name, const QString& caption, QRect rect)
{
    auto* button = Place(new QPushButton(caption, window), name, caption, rect);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The folder list always takes the object name "Dir1", with a translated caption.
FolderList* DialogFolderList(QWidget* window, QRect rect)
{
    return Place(new FolderList(window), "Dir1", QCoreApplication::translate("DialogParts", "folder list"), rect);
}

// Installs the text panel factory before any panel in the window is asked for its accessible
// interface. The dialog font is set at 8.25 points.
void ShapeDialog(QWidget* window, const char* name, const QString& caption, QSize client)
{
    TextPanelAccessible::installFactory();
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(caption);
    window->setAccessibleName(caption);
    window->setFont(PanelFont(8.25));
    window->resize(client);
}
