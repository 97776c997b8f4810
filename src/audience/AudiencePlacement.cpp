// Where the audience display opens, and keeping that place between runs.
#include "audience/AudiencePlacement.h"

#include "files/ProgramSettings.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

const QString kPlaceGroup = QStringLiteral("AudienceDisplay");

// The screen of that name; of several so named, the one at that place.
QScreen* screenNamed(const QString& name, int index)
{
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
    const QRect area = screen->availableGeometry();
    if (!windowed.isValid() || !area.intersects(windowed))
        return DefaultWindowedPlace(screen);
    QRect kept(windowed.topLeft(), windowed.size().boundedTo(area.size()));
    kept.moveLeft(std::clamp(kept.left(), area.left(), area.right() + 1 - kept.width()));
    kept.moveTop(std::clamp(kept.top(), area.top(), area.bottom() + 1 - kept.height()));
    return kept;
}

} // namespace

QRect DefaultWindowedPlace(const QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    QSize size(1280, 720);
    size = size.boundedTo(QSize(area.width() * 2 / 3, area.height() * 2 / 3));
    size = QSize(16, 9).scaled(size, Qt::KeepAspectRatio);
    return QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

AudienceOpening ChooseAudienceOpening(const std::optional<AudiencePlace>& saved, QScreen* mainScreen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!mainScreen)
        mainScreen = QGuiApplication::primaryScreen();
    if (saved && saved->screenCount == screens.size())
        if (QScreen* screen = screenNamed(saved->screenName, saved->screenIndex))
            return {screen, keptOnScreen(saved->windowed, screen), saved->fullScreen};
    for (QScreen* screen : screens)
        if (screen != mainScreen)
            return {screen, DefaultWindowedPlace(screen), true};
    return {mainScreen, DefaultWindowedPlace(mainScreen), false};
}

std::optional<AudiencePlace> ReadAudiencePlace()
{
    const auto settings = ProgramSettings();
    settings->beginGroup(kPlaceGroup);
    if (!settings->contains(QStringLiteral("screen")))
        return std::nullopt;
    AudiencePlace place;
    place.screenName = settings->value(QStringLiteral("screen")).toString();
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
