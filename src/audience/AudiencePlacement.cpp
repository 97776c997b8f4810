// Where the audience display opens, and keeping that place between runs.
#include "audience/AudiencePlacement.h"

#include "files/ProgramSettings.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

namespace {

// Every key of the saved place lives under this settings group.
const QString kPlaceGroup = QStringLiteral("AudienceDisplay");

// The screen of that name; of several so named, the one at that place.
QScreen* screenNamed(const QString& name, int index)
{
    // The saved index is tried first so that among screens of one name the same one is chosen;
    // otherwise the first of that name, or null.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index >= 0 && index < screens.size() && screens[index]->name() == name)
        return screens[index];
    for (QScreen* screen : screens)
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The saved place moved and shrunk as far as needed to lie on the screen.
QRect keptOnScreen(const QRect& windowed, const QScreen* screen)
{
    // An invalid saved rectangle, or one wholly off the free area, gives the default place
    // instead.
    const QRect area = screen->availableGeometry();
    if (!windowed.isValid() || !area.intersects(windowed))
        return DefaultWindowedPlace(screen);
    // Size capped to the area, then moved inside it. Example: area 1920 x 1040 at the origin,
    // saved 800 x 600 at x 1500: left becomes clamp(1500, 0, 1120) = 1120.
    QRect kept(windowed.topLeft(), windowed.size().boundedTo(area.size()));
    kept.moveLeft(std::clamp(kept.left(), area.left(), area.right() + 1 - kept.width()));
    kept.moveTop(std::clamp(kept.top(), area.top(), area.bottom() + 1 - kept.height()));
    return kept;
}

} // namespace

QRect DefaultWindowedPlace(const QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    // Example: a 1920 x 1040 free area bounds the size to 1280 x 693, and 16:9 within that is 1232
    // x 693.
    QSize size(1280, 720);
    size = size.boundedTo(QSize(area.width() * 2 / 3, area.height() * 2 / 3));
    size = QSize(16, 9).scaled(size, Qt::KeepAspectRatio);
    return QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

AudienceOpening ChooseAudienceOpening(const std::optional<AudiencePlace>& saved, QScreen* mainScreen,
                                      const QRect& keepClear)
{
    // A saved place is used only when the screen count matches and its screen is found; its
    // rectangle is then kept on that screen.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!mainScreen)
        mainScreen = QGuiApplication::primaryScreen();
    if (saved && saved->screenCount == screens.size())
        if (QScreen* screen = screenNamed(saved->screenName, saved->screenIndex))
            return {screen, keptOnScreen(saved->windowed, screen), saved->fullScreen};
    // Otherwise the first screen other than the main one, full screen.
    for (QScreen* screen : screens)
        if (screen != mainScreen)
            return {screen, DefaultWindowedPlace(screen), true};
    // With no other screen, an ordinary window on the main screen, beside the controls when they
    // are given.
    return {mainScreen, keepClear.isEmpty() ? DefaultWindowedPlace(mainScreen) : PlaceBeside(mainScreen, keepClear),
            false};
}

QRect PlaceBeside(const QScreen* screen, const QRect& keepClear)
{
    const QRect area = screen->availableGeometry();
    // Only the part of the controls on this screen's free area counts.
    const QRect clear = keepClear.intersected(area);
    if (clear.isEmpty())
        return DefaultWindowedPlace(screen);
    // The room to the right of the controls, and the room below them.
    const QRect right(QPoint(clear.right() + 1, area.top()), area.bottomRight());
    const QRect below(QPoint(area.left(), clear.bottom() + 1), area.bottomRight());
    QRect best;
    for (const QRect& room : {right, below}) {
        if (room.isEmpty())
            continue;
        // Each room gets its largest 16:9 window up to 1280 x 720, centred; the larger area wins
        // and a tie keeps the right room.
        const QSize size = QSize(16, 9).scaled(room.size().boundedTo(QSize(1280, 720)), Qt::KeepAspectRatio);
        if (size.width() * size.height() > best.width() * best.height())
            best = QRect(room.center() - QPoint(size.width() / 2, size.height() / 2), size);
    }
    // Both rooms empty leaves best empty with width 0, which also falls to the default place.
    if (best.width() < 320)
        return DefaultWindowedPlace(screen);
    return best;
}

QRect ControlsArea(const QWidget* window)
{
    const auto* main = qobject_cast<const QMainWindow*>(window);
    // Not a main window, no central widget, or not visible: nothing to keep clear.
    if (!main || !main->centralWidget() || !main->isVisible())
        return QRect();
    const QWidget* surface = main->centralWidget();
    // Hidden controls too: they show as the show goes on.
    QRect laidOut;
    // The union of the direct children's geometries, in the central widget's coordinates.
    for (const QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        laidOut |= control->geometry();
    const QRect shown = laidOut.intersected(surface->rect());
    // Clipped to the central widget, then moved to global coordinates.
    return shown.isEmpty() ? QRect() : QRect(surface->mapToGlobal(shown.topLeft()), shown.size());
}

std::optional<AudiencePlace> ReadAudiencePlace()
{
    const auto settings = ProgramSettings();
    settings->beginGroup(kPlaceGroup);
    // Without a screen key nothing counts as saved; the other keys fall back to defaults.
    if (!settings->contains(QStringLiteral("screen")))
        return std::nullopt;
    AudiencePlace place;
    place.screenName = settings->value(QStringLiteral("screen")).toString();
    // The default -1 makes screenNamed skip the index check and match by name alone.
    place.screenIndex = settings->value(QStringLiteral("screenIndex"), -1).toInt();
    place.windowed = settings->value(QStringLiteral("windowed")).toRect();
    place.fullScreen = settings->value(QStringLiteral("fullScreen")).toBool();
    place.screenCount = settings->value(QStringLiteral("screens")).toInt();
    return place;
}

void SaveAudiencePlace(const AudiencePlace& place)
{
    const auto settings = ProgramSettings();
    settings->beginGroup(kPlaceGroup);
    settings->setValue(QStringLiteral("screen"), place.screenName);
    settings->setValue(QStringLiteral("screenIndex"), place.screenIndex);
    settings->setValue(QStringLiteral("windowed"), place.windowed);
    settings->setValue(QStringLiteral("fullScreen"), place.fullScreen);
    settings->setValue(QStringLiteral("screens"), place.screenCount);
}
