// The picture the room sees.
#include "audience/AudienceView.h"

#include "pictures/HostPicture.h"
#include "pictures/LogoPicture.h"
#include "audience/AudienceAccessible.h"
#include "audience/AudienceLabel.h"
#include "audience/AudienceList.h"
#include "audience/AudiencePicture.h"
#include "audience/AudienceQuestion.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The show's colours: the logo's deep blue and light lettering, the chain
// panel's blue and the bank panel's lavender.
const QColor kGroundTop(18, 40, 128);
// The ground is a vertical gradient from kGroundTop at the top edge to this colour at the bottom
// edge, filled by paintEvent.
const QColor kGroundBottom(6, 16, 66);
const QColor kLettering(246, 248, 255);
const QColor kCaption(150, 176, 240);
const QColor kChainBlue(128, 128, 255);
const QColor kBankLavender(192, 192, 255);
const QColor kDeepBlue(8, 22, 92);
// Reached rungs: dark enough under light lettering to read from the back of the room.
const QColor kReachedBlue(56, 56, 176);
const QColor kNextGlow(246, 248, 255, 60);
const QColor kLastSeconds(255, 84, 84);

// The look every label starts with in addLabel, until a setLook call replaces it: light lettering,
// bold.
const AudienceLook kPlainLook{kLettering, QColor(), QColor(), true};
// Captions are the only look here that is not bold, and they use the paler blue, so they sit back
// from the figures under them.
const AudienceLook kCaptionLook{kCaption, QColor(), QColor(), false};
// The clock held: bold, in the red of the last seconds, on every screen for the room.
const AudienceLook kPausedLook{kLastSeconds, QColor(), QColor(), true};
const AudienceLook kMoneyLook{kBankLavender, QColor(), QColor(), true};
// The four rung looks are chosen by colourChain, one per rung on each scene.
const AudienceLook kRungAhead{kLettering, QColor(), kChainBlue, true};
// kNextGlow is the lettering colour at alpha 60 of 255, so this rung is lit only faintly compared
// with the lit rung.
const AudienceLook kRungNext{kLettering, kNextGlow, kLettering, true, true};
const AudienceLook kRungReached{kLettering, kReachedBlue, QColor(), true};
const AudienceLook kRungLit{kDeepBlue, kLettering, QColor(), true};

} // namespace

// installFactory runs before any AudienceLabel is made below.
AudienceView::AudienceView(QWidget* parent) : QWidget(parent)
{
    AudienceLabelAccessible::installFactory();
    setObjectName(QStringLiteral("audienceview"));
    setAccessibleName(tr("audience view"));
    setFocusPolicy(Qt::NoFocus);
    // The ground is painted whole here; nothing of the window shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // placeParts calls setVisible on every slot of m_parts, so each AudiencePart must be given its
    // widget in this constructor, either here or through addLabel.
    m_parts[size_t(AudiencePart::Logo)] =
        new AudiencePicture("audiencelogo", tr("logo"), LogoOnClearGround, LogoPictureSize(), this);
    m_parts[size_t(AudiencePart::Host)] =
        new AudiencePicture("audiencehost", tr("host picture"), HostOnClearGround, HostPictureSize(), this);
    m_chain = new AudienceList("audiencechain", tr("audience chain"), AudienceList::Arrangement::Rungs,
                               this);
    m_parts[size_t(AudiencePart::Chain)] = m_chain;
    m_players = new AudienceList("audienceplayers", tr("audience players"),
                                 AudienceList::Arrangement::Columns, this);
    m_players->setItemLook(kPlainLook);
    m_parts[size_t(AudiencePart::Players)] = m_players;

    // Only the message may break into lines; the clock, bank and total use StableDigits, so a
    // changing figure keeps one size.
    addLabel(AudiencePart::Message, "audiencemessage", tr("audience message"))->setWrap(true);
    addLabel(AudiencePart::Player, "audienceplayer", tr("audience player"));
    addLabel(AudiencePart::Clock, "audienceclock", tr("audience clock"))
        ->setSizing(AudienceLabel::Sizing::StableDigits);
    addLabel(AudiencePart::Paused, "audiencepaused", tr("audience paused"))->setLook(kPausedLook);
    addLabel(AudiencePart::BankCaption, "audiencebankcaption", tr("Bank"))->setLook(kCaptionLook);
    addLabel(AudiencePart::Bank, "audiencebank", tr("audience bank"))->setLook(kMoneyLook);
    addLabel(AudiencePart::TotalCaption, "audiencetotalcaption", tr("Total bank"))->setLook(kCaptionLook);
    addLabel(AudiencePart::Total, "audiencetotal", tr("audience total"))->setLook(kMoneyLook);
    addLabel(AudiencePart::Lowest, "audiencelowest", tr("audience lowest"));
    addLabel(AudiencePart::StrongestCaption, "audiencestrongestcaption", tr("The strongest link"))
        ->setLook(kCaptionLook);
    addLabel(AudiencePart::Strongest, "audiencestrongest", tr("audience strongest"))->setLook(kMoneyLook);
    // Each caption shows its own accessible name, so the translated "Bank", "Total bank" and "The
    // strongest link" are the same words on screen and to a screen reader.
    for (AudiencePart caption : {AudiencePart::BankCaption, AudiencePart::TotalCaption, AudiencePart::StrongestCaption})
        label(caption)->setText(label(caption)->accessibleName());
    for (AudiencePart money : {AudiencePart::Bank, AudiencePart::Total})
        label(money)->setSizing(AudienceLabel::Sizing::StableDigits);

    // The chain starts with kChainRungs empty items, so colourChain has an item for every rung
    // even before a scene supplies any.
    m_chain->setItems(QStringList(kChainRungs, QString()));
    // m_shownOnce is still false here, so the equality check is passed over and restaged is true:
    // the default scene is drawn and every part is placed.
    showScene(m_scene);
}

// Stores the label in its part's slot with the plain look and returns it, so the caller can chain
// setWrap, setSizing or setLook.
AudienceLabel* AudienceView::addLabel(AudiencePart which, const char* name, const QString& accessibleName)
{
    auto* added = new AudienceLabel(name, accessibleName, this);
    added->setLook(kPlainLook);
    m_parts[size_t(which)] = added;
    return added;
}

AudienceLabel* AudienceView::label(AudiencePart which) const
{
    // qobject_cast gives null for a part that is a list or a picture, such as the chain or the
    // logo.
    return qobject_cast<AudienceLabel*>(m_parts[size_t(which)]);
}

void AudienceView::showScene(const AudienceScene& scene)
{
    if (m_shownOnce && scene == m_scene)
        return;
    // Both flags compare against the previous scene, so they must be taken before m_scene is
    // overwritten.
    const bool restaged = !m_shownOnce || scene.stage != m_scene.stage;
    const bool strongestChosen = !m_scene.strongest.isEmpty();
    m_scene = scene;
    m_shownOnce = true;

    // The items are set before colourChain, which looks each rung up through m_chain->item.
    m_chain->setItems(QStringList(scene.chain.begin(), scene.chain.end()));
    colourChain();
    m_players->setItems(scene.players);
    // A non-empty heading takes the message label's place; otherwise the message shows.
    label(AudiencePart::Message)->setText(scene.heading.isEmpty() ? scene.message : scene.heading);
    label(AudiencePart::Player)->setText(scene.player);
    AudienceLabel* clock = label(AudiencePart::Clock);
    clock->setText(scene.clock);
    // The clock's look is rebuilt on each scene, turning red while clockWarning holds and back to
    // lettering once it clears.
    clock->setLook({scene.clockWarning ? kLastSeconds : kLettering, QColor(), QColor(), true});
    label(AudiencePart::Paused)->setText(scene.clockPaused ? tr("paused") : QString());
    label(AudiencePart::Bank)->setText(scene.bank);
    label(AudiencePart::Total)->setText(scene.total);
    label(AudiencePart::Lowest)->setText(scene.lowest);
    label(AudiencePart::Strongest)->setText(scene.strongest);
    // The question widget is made on the first showScene, which the constructor itself makes; it
    // is not one of m_parts, so placeParts never places or hides it.
    if (!m_question)
        m_question = new AudienceQuestion(this);
    m_question->showQuestion(scene.question);

    // The banner above a round is quieter than an announcement on its own.
    label(AudiencePart::Message)->setLook(scene.stage == AudienceStage::Round ? kMoneyLook : kPlainLook);
    // layout() depends only on the stage and on whether a strongest link is named, so other
    // changes only retext the parts; for example, strongest going from "" to a name makes
    // strongestChosen false against true, and the parts are placed again.
    if (restaged || strongestChosen != !scene.strongest.isEmpty())
        placeParts();
}

AudienceLayout AudienceView::layout() const
{
    // The stage layout is taken first, and then adjusted for a verdict that does not yet name the
    // strongest link.
    AudienceLayout layout = LayOutAudience(m_scene.stage, size());
    // While the strongest link is not chosen, the verdict's name takes its place too.
    if (m_scene.strongest.isEmpty() && layout.shows(AudiencePart::Strongest)) {
        const auto at = [](AudiencePart part) { return size_t(part); };
        // Lowest grows to the union of its own place and Strongest's, while Strongest and its
        // caption get empty places, which placeParts hides.
        layout.places[at(AudiencePart::Lowest)] |= layout.place(AudiencePart::Strongest);
        layout.places[at(AudiencePart::Strongest)] = QRect();
        layout.places[at(AudiencePart::StrongestCaption)] = QRect();
    }
    return layout;
}

void AudienceView::colourChain()
{
    // A negative lit means no rung is lit: the lit and reached cases are then skipped, and only
    // the next-rung mark applies.
    const int lit = m_scene.litRung();
    const bool running = m_scene.stage == AudienceStage::Round;
    for (int rung = 0; rung < kChainRungs; ++rung) {
        AudienceLook look = kRungAhead;
        // The checks run in order, so the lit rung wins, then rungs with an index above it are
        // marked reached, and only then is the next rung picked.
        if (rung == lit)
            look = kRungLit;
        else if (lit >= 0 && rung > lit)
            look = kRungReached;
        else if (running && rung == kChainRungs - 1 - m_scene.chainLevel)
            look = kRungNext; // what the next correct answer reaches
        m_chain->item(rung)->setLook(look);
    }
    // The lit index is passed on as it stands, negative included.
    m_chain->setSelected(lit);
}

void AudienceView::placeParts()
{
    const AudienceLayout layout = this->layout();
    for (int index = 0; index < kAudienceParts; ++index) {
        QWidget* widget = m_parts[size_t(index)];
        const QRect place = layout.places[size_t(index)];
        // An empty place keeps the widget's old geometry but hides it.
        if (!place.isEmpty())
            widget->setGeometry(place);
        widget->setVisible(!place.isEmpty());
    }
    if (layout.shows(AudiencePart::Message)) {
        // An announcement alone may be large; over a round or a verdict it is a heading.
        const int areaHeight = AudienceStageArea(size()).height();
        const bool alone = m_scene.stage == AudienceStage::Announcement || m_scene.stage == AudienceStage::Farewell;
        label(AudiencePart::Message)->setLargestPixelSize(int(areaHeight * (alone ? 0.13 : 0.065)));
    }
    // The verdict's name keeps one size whether or not the strongest link stands below it.
    label(AudiencePart::Lowest)->setLargestPixelSize(int(AudienceStageArea(size()).height() * 0.2));
    // The ground is repainted, since the parts may have moved.
    update();
}

void AudienceView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeParts();
}

// With WA_OpaquePaintEvent, each band of the region must be filled here; the gradient spans the
// whole height, so each band shows its own slice of one gradient rather than the gradient again.
void AudienceView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0, kGroundTop);
    ground.setColorAt(1, kGroundBottom);
    for (const QRect& band : event->region())
        painter.fillRect(band, ground);
}
