// Builds the main window's controls. Controls are created from back to front,
// so that one created later lies in front of one created earlier.
#include "console/MainLayout.h"

#include "pictures/HostPicture.h"
#include "controls/CaptionFit.h"
#include "controls/ControlPlace.h"
#include "console/LateArtwork.h"
#include "pictures/LogoPicture.h"
#include "console/MainMenu.h"
#include "controls/PanelFont.h"
#include "console/ScreenArtwork.h"
#include "controls/TextPanel.h"
#include "controls/Twips.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QCoreApplication>

namespace {

// The window's face and every panel's, but the chain, bank and marker panels and both text boxes
// take kLargePoints instead; labels take kLabelPoints, and only the pause mark replaces that with
// kPausePoints.
constexpr double kDefaultPoints = 8.25;
constexpr double kLargePoints = 13.5;
constexpr double kLabelPoints = 12;
constexpr double kPausePoints = 21;

// The accessible name is the caption without its ampersands, so "E&xit" is read out as "Exit"
// while the ampersand still marks the access key. With neither default nor auto-default set, no
// button is marked as the one Enter presses. Correct, Wrong, Bank and Stop pass false and start
// disabled.
QPushButton* button(QWidget* surface, const char* name, const QString& caption, QRect rect,
                    bool enabled = true)
{
    auto* control = Place(new QPushButton(caption, surface), name,
                          QString(caption).remove(u'&'), rect);
    control->setAutoDefault(false);
    control->setDefault(false);
    control->setEnabled(enabled);
    return control;
}

// An invalid QColor, the default, leaves the panel's palette as it is. Only a valid one is set as
// the Window colour: the chain panel takes (128, 128, 255) and the bank panel (192, 192, 255).
TextPanel* panel(QWidget* surface, const char* name, const QString& accessibleName, QRect rect,
                 double points, QColor background = QColor())
{
    auto* control = Place(new TextPanel(surface), name, accessibleName, rect);
    control->SetPanelFont(points, false);
    if (background.isValid()) {
        QPalette colours = control->palette();
        colours.setColor(QPalette::Window, background);
        control->setPalette(colours);
    }
    return control;
}

// An empty accessible name falls back to the caption. Frame2 has no caption, so it passes "Round"
// to be read out instead.
QGroupBox* frame(QWidget* surface, const char* name, const QString& caption, QRect rect,
                 const QString& accessibleName = QString())
{
    return Place(new QGroupBox(caption, surface), name,
                 accessibleName.isEmpty() ? caption : accessibleName, rect);
}

// Used for both text boxes, the player box and the time box, which starts at "180". Both are
// centred and use the large face.
QLineEdit* textBox(QWidget* surface, const char* name, const QString& accessibleName,
                   const QString& text, QRect rect)
{
    auto* control = Place(new QLineEdit(text, surface), name, accessibleName, rect);
    control->setFont(PanelFont(kLargePoints));
    control->setAlignment(Qt::AlignCenter);
    return control;
}

// The caption doubles as the accessible name. The text colour is set only when a valid one is
// given: the bank label is blue (0, 0, 255) and the pause mark red (192, 0, 0).
QLabel* label(QWidget* surface, const char* name, const QString& caption, QRect rect,
              QColor textColour = QColor())
{
    auto* control = Place(new QLabel(caption, surface), name, caption, rect);
    control->setFont(PanelFont(kLabelPoints));
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (textColour.isValid()) {
        QPalette colours = control->palette();
        colours.setColor(QPalette::WindowText, textColour);
        control->setPalette(colours);
    }
    return control;
}

// The label's size is the pixmap's, so the control is exactly the image. Only the 2 x 2 background
// picture is placed this way.
QLabel* picture(QWidget* surface, const char* name, const QString& accessibleName,
                const QPixmap& image, QPoint topLeft)
{
    auto* control = Place(new QLabel(surface), name, accessibleName, QRect(topLeft, image.size()));
    control->setPixmap(image);
    return control;
}

// A picture the program draws, kept sharp at the screen's pixel density.
ScreenArtwork* drawnPicture(QWidget* surface, const char* name, const QString& accessibleName,
                            QSize size, QPoint topLeft, ScreenArtwork::Drawing drawing)
{
    // The size is given by the caller, not taken from an image. Whether to draw at once or later
    // is left to the caller.
    return new ScreenArtwork(Place(new QLabel(surface), name, accessibleName, QRect(topLeft, size)),
                             drawing);
}

} // namespace

// Creation order is stacking order. The roster panel covers the rectangle from x 1320 to 6495
// twips and from y 2520 to 6015, so the Outcome frame and the Correct, Wrong and Bank buttons, all
// created after it, lie in front of it once it is shown. The statistics panel is created after the
// host picture and lies in front of it.
MainControls BuildMainWindow(QMainWindow* window)
{
    MainControls ui;
    ui.quandrel = window;
    window->setObjectName(QStringLiteral("quandrel"));
    window->setWindowTitle(QCoreApplication::translate("MainLayout", "The Quandrel"));
    window->setAccessibleName(QCoreApplication::translate("MainLayout", "The Quandrel"));
    // Set before any control exists, so the frames, buttons and pictures, which set no face of
    // their own, inherit 8.25 points.
    window->setFont(PanelFont(kDefaultPoints));

    // Every control is placed on this surface at a fixed rectangle given in twips; no layout
    // manager moves them.
    auto* surface = new QWidget(window);
    surface->setObjectName(QStringLiteral("surface"));
    window->setCentralWidget(surface);

    // Drawn on the window surface, behind every other control. It has no part
    // to play and is kept out of sight: shown, it would be a dark dot at the
    // window's top-left corner.
    QPixmap black(2, 2);
    black.fill(Qt::black);
    // Hidden straight away, so it never shows as a dot.
    picture(surface, "background", QCoreApplication::translate("MainLayout", "background"), black, QPoint(0, 0))->hide();
    ui.Labelbank = label(surface, "Labelbank", QCoreApplication::translate("MainLayout", "Bank"), TwipRect(360, 7080, 855, 615),
                         QColor(0, 0, 255));
    ui.Label1 = label(surface, "Label1", QCoreApplication::translate("MainLayout", "Seconds"), TwipRect(5280, 6360, 1095, 375));
    // Drawn at once because it is visible in the first frame. Of the TwipRect only the top-left
    // corner is used; the size comes from LogoPictureSize.
    ScreenArtwork* logo = drawnPicture(surface, "imgLogo", QCoreApplication::translate("MainLayout", "logo picture"),
                                       LogoPictureSize(), TwipRect(8280, 0, 0, 0).topLeft(), &LogoPicture);
    ui.imgLogo = logo->label();
    logo->draw();
    // Hidden at first: drawn, with the window icon, once the first frame is up.
    ScreenArtwork* host = drawnPicture(surface, "imgVelmora", QCoreApplication::translate("MainLayout", "host picture"),
                                       HostPictureSize(), TwipRect(7920, 2760, 0, 0).topLeft(), &HostPicture);
    ui.imgVelmora = host->label();
    ui.imgVelmora->hide();
    // Created with the window as its parent; it draws the host picture and sets the icon after the
    // first paint.
    new LateArtwork(window, host);

    ui.picOngoing = panel(surface, "picOngoing", QCoreApplication::translate("MainLayout", "statistics panel"),
                          TwipRect(6720, 2520, 5175, 3495), kDefaultPoints);
    ui.picOngoing->setScrollsWhenFull(true);
    // Hidden at start, like the roster panel below.
    ui.picOngoing->hide();
    ui.Frame4 = frame(surface, "Frame4", QCoreApplication::translate("MainLayout", "Time"), TwipRect(2520, 6120, 2535, 1215));
    ui.picresult = panel(surface, "picresult", QCoreApplication::translate("MainLayout", "roster panel"),
                         TwipRect(1320, 2520, 5175, 3495), kDefaultPoints);
    ui.picresult->setScrollsWhenFull(true);
    ui.picresult->hide();
    ui.Frame3 = frame(surface, "Frame3", QCoreApplication::translate("MainLayout", "Outcome"), TwipRect(2040, 2640, 4215, 1455));
    ui.Frame2 = frame(surface, "Frame2", QString(), TwipRect(1920, 1560, 4335, 855),
                      QCoreApplication::translate("MainLayout", "Round"));
    ui.Frame1 = frame(surface, "Frame1", QCoreApplication::translate("MainLayout", "Player"), TwipRect(1920, 0, 4215, 1095));
    ui.Text1 = textBox(surface, "Text1", QCoreApplication::translate("MainLayout", "player box"), QString(),
                       TwipRect(2160, 360, 3615, 495));
    ui.cmdStart = button(surface, "cmdStart", QCoreApplication::translate("MainLayout", "&Start"), TwipRect(2160, 1800, 1215, 495));
    ui.cmdExit = button(surface, "cmdExit", QCoreApplication::translate("MainLayout", "E&xit"), TwipRect(4920, 1800, 1215, 495));
    ui.picbox = panel(surface, "picbox", QCoreApplication::translate("MainLayout", "chain panel"), TwipRect(120, 120, 1095, 6345),
                      kLargePoints, QColor(128, 128, 255));
    ui.picBank = panel(surface, "picBank", QCoreApplication::translate("MainLayout", "bank panel"), TwipRect(120, 6480, 1095, 615),
                       kLargePoints, QColor(192, 192, 255));
    ui.right = button(surface, "right", QCoreApplication::translate("MainLayout", "&Correct"), TwipRect(2160, 2880, 1815, 495), false);
    ui.wrong = button(surface, "wrong", QCoreApplication::translate("MainLayout", "&Wrong"), TwipRect(4200, 2880, 1815, 495), false);
    ui.cmdbank = button(surface, "cmdbank", QCoreApplication::translate("MainLayout", "&Bank"), TwipRect(2160, 3480, 3855, 495), false);
    ui.cmdstop = button(surface, "cmdstop", QCoreApplication::translate("MainLayout", "S&top"), TwipRect(3480, 1800, 1215, 495), false);
    ui.txttime = textBox(surface, "txttime", QCoreApplication::translate("MainLayout", "time box"), QStringLiteral("180"),
                         TwipRect(4200, 6360, 735, 495));
    ui.Command1 = button(surface, "Command1", QCoreApplication::translate("MainLayout", "3 minutes"), TwipRect(2760, 6360, 975, 375));
    ui.Command2 = button(surface, "Command2", QCoreApplication::translate("MainLayout", "- 10 seconds"), TwipRect(2760, 6840, 1215, 375));
    ui.Command3 = button(surface, "Command3", QCoreApplication::translate("MainLayout", "&Total"), TwipRect(1320, 6480, 735, 615));
    ui.piclevel = panel(surface, "piclevel", QCoreApplication::translate("MainLayout", "marker panel"), TwipRect(1200, 120, 495, 6375),
                        kLargePoints);
    ui.picresult->setKeepsColumns(true);
    // Set on the two scrolling panels only, after every panel has been created.
    ui.picOngoing->setKeepsColumns(true);

    // Shown by the console view while the clock stands paused, and after Undo or Redo.
    ui.pausemark = label(surface, "pausemark", QCoreApplication::translate("MainLayout", "PAUSED"),
                         TwipRect(6480, 6120, 2340, 720), QColor(192, 0, 0));
    // Replaces the 12-point face that label() gave it.
    ui.pausemark->setFont(PanelFont(kPausePoints));
    // label() took the caption "PAUSED" as the accessible name; this replaces it.
    ui.pausemark->setAccessibleName(QStringLiteral("clock paused"));
    ui.pausemark->setAlignment(Qt::AlignCenter);
    ui.pausemark->hide();
    // The caption is empty, so label() leaves the accessible name empty until the next line sets
    // one.
    ui.undonote = label(surface, "undonote", QString(), TwipRect(2040, 4200, 4215, 495));
    ui.undonote->setAccessibleName(QStringLiteral("undo note"));
    ui.undonote->setAlignment(Qt::AlignCenter);
    // A QLabel does not paint its Window colour unless it fills its background, so the pale yellow
    // set below would not show without this.
    ui.undonote->setAutoFillBackground(true);
    QPalette noteColours = ui.undonote->palette();
    noteColours.setColor(QPalette::Window, QColor(255, 244, 190));
    ui.undonote->setPalette(noteColours);
    ui.undonote->hide();

    // A caption longer in the program's language than in English takes a
    // smaller face rather than being cut off.
    for (QWidget* captioned : std::initializer_list<QWidget*>{ui.Labelbank, ui.Label1, ui.Frame1, ui.Frame2, ui.Frame3,
                                                               ui.Frame4, ui.cmdStart, ui.cmdExit, ui.right, ui.wrong,
                                                               ui.cmdbank, ui.cmdstop, ui.Command1, ui.Command2,
                                                               ui.Command3})
        FitCaption(captioned);

    // Keyboard order; frames, labels and pictures take no focus.
    const QList<QWidget*> order = {ui.Text1, ui.cmdStart, ui.cmdExit, ui.picbox, ui.picBank,
                                   ui.right, ui.wrong, ui.cmdbank, ui.cmdstop, ui.picresult,
                                   ui.txttime, ui.Command1, ui.Command2, ui.Command3,
                                   ui.picOngoing, ui.piclevel};
    // Links each control to the next: the 16 controls give 15 links, from the player box to the
    // marker panel.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Built before the resize, which needs the menu bar's height.
    BuildMainMenu(window, ui);

    // The restored window: a client area of 592 x 493 pixels, centred.
    const QSize client(TwipsToPixels(8880), TwipsToPixels(7395));
    // The menu bar's height is added so that the client area keeps its size. If the bar's hint
    // were 22 pixels, the window would be 592 x 515.
    window->resize(client.width(), client.height() + window->menuBar()->sizeHint().height());
    // Centred after the resize, so the centring uses the final size.
    CentreOnScreen(window, window->screen());
    return ui;
}
