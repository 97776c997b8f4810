// Where each part of the audience display stands for each stage.
#include "audience/AudienceLayout.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The stage area's width-to-height ratio is held between 4:3 and 2:1; a window outside that range
// keeps the area at the limit and leaves equal bars on the two long sides.
constexpr double kNarrowest = 4.0 / 3.0;
constexpr double kWidest = 2.0;

// One part's rectangle as fractions from 0 to 1 of the stage area, so one table serves every
// window size.
struct Share {
    AudiencePart part;
    double left, top, right, bottom; // shares of the stage area
};

// Parts of each stage, in shares of the stage area's width and height.
const std::initializer_list<Share> kRoundShares = {
    {AudiencePart::Message, 0.05, 0.03, 0.95, 0.12},
    {AudiencePart::Chain, 0.05, 0.16, 0.34, 0.96},
    {AudiencePart::Player, 0.40, 0.16, 0.95, 0.34},
    {AudiencePart::Clock, 0.40, 0.37, 0.95, 0.66},
    {AudiencePart::Paused, 0.40, 0.66, 0.95, 0.73},
    {AudiencePart::BankCaption, 0.40, 0.76, 0.66, 0.82},
    {AudiencePart::Bank, 0.40, 0.83, 0.66, 0.96},
    {AudiencePart::TotalCaption, 0.69, 0.76, 0.95, 0.82},
    {AudiencePart::Total, 0.69, 0.83, 0.95, 0.96},
};
// The verdict keeps the round's frame: the heading on top, the host where the
// chain stood, the bank and the total where they stood.
const std::initializer_list<Share> kVerdictShares = {
    {AudiencePart::Message, 0.05, 0.03, 0.95, 0.12},
    {AudiencePart::Host, 0.05, 0.16, 0.34, 0.96},
    {AudiencePart::Lowest, 0.40, 0.16, 0.95, 0.46},
    {AudiencePart::StrongestCaption, 0.40, 0.49, 0.95, 0.56},
    {AudiencePart::Strongest, 0.40, 0.57, 0.95, 0.73},
    {AudiencePart::BankCaption, 0.40, 0.76, 0.66, 0.82},
    {AudiencePart::Bank, 0.40, 0.83, 0.66, 0.96},
    {AudiencePart::TotalCaption, 0.69, 0.76, 0.95, 0.82},
    {AudiencePart::Total, 0.69, 0.83, 0.95, 0.96},
};
// Also the table for any stage value the switch in sharesOf does not name.
const std::initializer_list<Share> kLobbyShares = {
    {AudiencePart::Logo, 0.30, 0.05, 0.70, 0.42},
    {AudiencePart::Players, 0.05, 0.47, 0.95, 0.96},
};
const std::initializer_list<Share> kAnnouncementShares = {
    {AudiencePart::Logo, 0.30, 0.05, 0.70, 0.40},
    {AudiencePart::Message, 0.05, 0.45, 0.95, 0.93},
};
const std::initializer_list<Share> kFarewellShares = {
    {AudiencePart::Host, 0.05, 0.12, 0.42, 0.88},
    {AudiencePart::Message, 0.47, 0.12, 0.95, 0.88},
};

// Lobby leaves the switch and shares the last return with any unnamed value, so a table is always
// returned.
const std::initializer_list<Share>& sharesOf(AudienceStage stage)
{
    switch (stage) {
    case AudienceStage::Round:
        return kRoundShares;
    case AudienceStage::Verdict:
        return kVerdictShares;
    case AudienceStage::Announcement:
        return kAnnouncementShares;
    case AudienceStage::Farewell:
        return kFarewellShares;
    case AudienceStage::Lobby:
        break;
    }
    return kLobbyShares;
}

} // namespace

QRect AudienceStageArea(QSize window)
{
    // An empty window would make the shape a division by zero height; the empty result makes
    // LayOutAudience return a layout with every part empty.
    if (window.isEmpty())
        return QRect();
    // Example: 1920 x 1080 has shape 1.78, inside the range, so the area is the whole window; 3840
    // x 1080 has shape 3.56, so the width becomes 2160 and 840 pixels are left on each side.
    const double shape = double(window.width()) / window.height();
    QSizeF area(window);
    if (shape > kWidest)
        area.setWidth(window.height() * kWidest);
    else if (shape < kNarrowest)
        area.setHeight(window.width() / kNarrowest);
    // Rounded down so the area never grows past the window; the integer halving below centres it.
    const QSize whole(int(std::floor(area.width())), int(std::floor(area.height())));
    return QRect(QPoint((window.width() - whole.width()) / 2, (window.height() - whole.height()) / 2), whole);
}

AudienceLayout LayOutAudience(AudienceStage stage, QSize window)
{
    AudienceLayout layout;
    const QRect area = AudienceStageArea(window);
    if (area.isEmpty())
        return layout;
    // Parts missing from the stage's table keep a default empty QRect, so shows() is false for
    // them.
    for (const Share& share : sharesOf(stage)) {
        // Edges rounded the same way for every part, so neighbours never overlap.
        const auto x = [&](double s) { return area.left() + int(std::lround(s * area.width())); };
        const auto y = [&](double s) { return area.top() + int(std::lround(s * area.height())); };
        // QRect's two-point form includes both corners, so each part ends one pixel before the
        // edge where its neighbour starts. Example in a 1920 x 1080 area at the origin: Message
        // spans x 96 to 1823 and y 32 to 129 (0.12 * 1080 = 129.6 rounds to 130).
        layout.places[size_t(share.part)] =
            QRect(QPoint(x(share.left), y(share.top)), QPoint(x(share.right) - 1, y(share.bottom) - 1));
    }
    return layout;
}
