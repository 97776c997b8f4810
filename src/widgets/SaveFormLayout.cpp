// The save dialog's layout.
#include "widgets/SaveFormLayout.h"

#include "widgets/DialogParts.h"
#include "widgets/FolderList.h"
#include "widgets/TextPanel.h"
#include "widgets/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// Every control is owned by the window, and the returned struct only points at them. Places are in
// twips and turned into pixels; the window is 4950 by 2955 twips.
SaveFormControls BuildSaveForm(QWidget* window)
{
    SaveFormControls ui;
    ui.saveform = window;
    ShapeDialog(window, "saveform", QStringLiteral("Save"),
                QSize(TwipsToPixels(4950), TwipsToPixels(2955)));

    // Back to front.
    ui.Label1 = new QLabel(QStringLiteral("Name"), window);
    ui.Label1->setObjectName(QStringLiteral("Label1"));
    ui.Label1->setAccessibleName(QStringLiteral("Name"));
    ui.Label1->setGeometry(TwipRect(2280, 720, 1335, 375));
    ui.Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ui.txtname = new QLineEdit(window);
    ui.txtname->setObjectName(QStringLiteral("txtname"));
    ui.txtname->setAccessibleName(QStringLiteral("name box"));
    ui.txtname->setGeometry(TwipRect(2400, 1320, 2055, 375));
    ui.Label1->setBuddy(ui.txtname);

    // The folder list fills the left side, from 120 to 2460 twips down, and ends above the path
    // line at 2520.
    ui.Dir1 = DialogFolderList(window, TwipRect(120, 120, 2055, 2340));

    // Both buttons share the top at 1920 twips: Save runs from 2280 to 3495, and Cancel from 3600
    // to 4815.
    ui.cmdsave = DialogButton(window, "cmdsave", QStringLiteral("Save"), TwipRect(2280, 1920, 1215, 495));
    ui.cmdcancel = DialogButton(window, "cmdcancel", QStringLiteral("Cancel"), TwipRect(3600, 1920, 1215, 495));

    ui.picPath = new TextPanel(window);
    ui.picPath->setObjectName(QStringLiteral("picPath"));
    ui.picPath->setAccessibleName(QStringLiteral("path line"));
    // The path line spans the width along the bottom, from 2520 to 2895 twips, inside the height
    // of 2955.
    ui.picPath->setGeometry(TwipRect(0, 2520, 4935, 375));

    // The label is left out of the tab order; the path line takes tab focus, so it is the last
    // stop.
    QWidget::setTabOrder(ui.txtname, ui.Dir1);
    QWidget::setTabOrder(ui.Dir1, ui.cmdsave);
    QWidget::setTabOrder(ui.cmdsave, ui.cmdcancel);
    QWidget::setTabOrder(ui.cmdcancel, ui.picPath);

    // Centred on the primary screen's free area; with no primary screen the window keeps its
    // place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(0, 0), window->size());
        placed.moveCenter(screen->availableGeometry().center());
        window->move(placed.topLeft());
    }
    // The window is not shown yet, so the name box gets focus once the window becomes active.
    ui.txtname->setFocus();
    return ui;
}
