// The load dialog's layout.
#include "dialogs/LoadFormLayout.h"

#include "controls/ControlPlace.h"
#include "dialogs/DialogParts.h"
#include "dialogs/FileList.h"
#include "dialogs/FolderList.h"
#include "controls/Twips.h"

#include <QPushButton>
#include <QCoreApplication>

LoadFormControls BuildLoadForm(QWidget* window)
{
    LoadFormControls ui;
    ui.loadform = window;
    // The client size is given in twips and turned into pixels.
    ShapeDialog(window, "loadform", QCoreApplication::translate("LoadForm", "Load"),
                QSize(TwipsToPixels(4845), TwipsToPixels(2565)));

    // Back to front.
    ui.Dir1 = DialogFolderList(window, TwipRect(240, 240, 1695, 1440));

    ui.cmdcancel = DialogButton(window, "cmdcancel", QCoreApplication::translate("LoadForm", "Cancel"), TwipRect(2280, 1920, 1215, 495));
    ui.cmdload = DialogButton(window, "cmdload", QCoreApplication::translate("LoadForm", "Load"), TwipRect(960, 1920, 1215, 495));

    // Both lists start at the working folder, but the file list is pointed at the folder list's
    // path explicitly. This keeps the two lists in agreement, and the refresh lists that folder.
    ui.File1 = Place(new FileList(window), "File1", QCoreApplication::translate("LoadForm", "file list"), TwipRect(2280, 240, 2055, 1455));
    ui.File1->setPath(ui.Dir1->path());
    ui.File1->refresh();

    // Tab goes folder list, Cancel, Load, file list. This is not the order in which the controls
    // were created.
    QWidget::setTabOrder(ui.Dir1, ui.cmdcancel);
    QWidget::setTabOrder(ui.cmdcancel, ui.cmdload);
    QWidget::setTabOrder(ui.cmdload, ui.File1);

    // Keyboard focus starts in the folder list.
    ui.Dir1->setFocus();
    return ui;
}
