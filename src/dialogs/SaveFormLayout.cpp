// The save dialog's layout.
#include "dialogs/SaveFormLayout.h"

#include "controls/ControlPlace.h"
#include "dialogs/DialogParts.h"
#include "dialogs/FolderList.h"
#include "controls/TextPanel.h"
#include "controls/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QCoreApplication>

SaveFormControls BuildSaveForm(QWidget* window)
{
    SaveFormControls ui;
    ui.saveform = window;
    // The client area is 4950 by 2955 twips, turned into pixels.
    ShapeDialog(window, "saveform", QCoreApplication::translate("SaveForm", "Save"),
                QSize(TwipsToPixels(4950), TwipsToPixels(2955)));

    // Back to front.
    ui.Label1 = Place(new QLabel(QCoreApplication::translate("SaveForm", "Name"), window), "Label1", QCoreApplication::translate("SaveForm", "Name"),
                      TwipRect(2280, 720, 1335, 375));
    // Left and top alignment keeps the caption in the label's top-left corner, whatever the
    // label's height.
    ui.Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ui.txtname = Place(new QLineEdit(window), "txtname", QCoreApplication::translate("SaveForm", "name box"),
                       TwipRect(2400, 1320, 2055, 375));
    // This links the label to the name box it describes.
    ui.Label1->setBuddy(ui.txtname);

    // The folder list fills the left side, nearly the full height of the dialog.
    ui.Dir1 = DialogFolderList(window, TwipRect(120, 120, 2055, 2340));

    // Save and Cancel share one row, Save on the left.
    ui.cmdsave = DialogButton(window, "cmdsave", QCoreApplication::translate("SaveForm", "Save"), TwipRect(2280, 1920, 1215, 495));
    ui.cmdcancel = DialogButton(window, "cmdcancel", QCoreApplication::translate("SaveForm", "Cancel"), TwipRect(3600, 1920, 1215, 495));

    // The path line runs across the whole width along the bottom edge.
    ui.picPath = Place(new TextPanel(window), "picPath", QCoreApplication::translate("SaveForm", "path line"),
                       TwipRect(0, 2520, 4935, 375));

    // Tab starts at the name box and ends at the path line. The label is not part of the order.
    QWidget::setTabOrder(ui.txtname, ui.Dir1);
    QWidget::setTabOrder(ui.Dir1, ui.cmdsave);
    QWidget::setTabOrder(ui.cmdsave, ui.cmdcancel);
    QWidget::setTabOrder(ui.cmdcancel, ui.picPath);

    // Centring comes after ShapeDialog, so it uses the final size. The load dialog is not centred.
    CentreOnScreen(window, QGuiApplication::primaryScreen());
    // Typing goes straight into the name box.
    ui.txtname->setFocus();
    return ui;
}
