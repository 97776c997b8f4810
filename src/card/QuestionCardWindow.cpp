// The quiz master's question card.
#include "card/QuestionCardWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* cardLabel(QWidget* parent, const char* name, const QString& accessibleName)
{
    // Each card text is plain text, so a question or set name that looks like markup shows exactly
    // as typed; word wrap lets long texts fold to the window's width.
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(accessibleName);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // Reached by Tab, so that a screen reader reads it when asked.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

} // namespace

QuestionCardWindow::QuestionCardWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window)
{
    setObjectName(QStringLiteral("questioncard"));
    setWindowTitle(tr("Question Card"));
    setAccessibleName(tr("Question Card"));
    // The window deletes itself once closed; the QuestionCardSwitch's QPointer to it then reads as
    // null.
    setAttribute(Qt::WA_DeleteOnClose);

    m_set = cardLabel(this, "questionset", tr("question set"));
    m_category = cardLabel(this, "questioncategory", tr("question category"));
    m_left = cardLabel(this, "questionsleft", tr("questions left"));
    m_question = cardLabel(this, "questiontext", tr("question text"));
    m_answer = cardLabel(this, "questionanswer", tr("question answer"));
    // Holds a short question at the top of the card instead of centring it in a tall label.
    m_question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The set's name is a heading only: Tab goes to the card's own texts.
    m_set->setFocusPolicy(Qt::NoFocus);
    m_set->setTextInteractionFlags(Qt::NoTextInteraction);

    // However long the question, all of it can be read: the card scrolls.
    auto* card = new QWidget;
    // The card widget starts without a parent; setWidget below hands it to the scroll area, which
    // owns it from then on.
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->addWidget(m_question);
    cardLayout->addSpacing(12);
    cardLayout->addWidget(m_answer);
    cardLayout->addStretch(1);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("questionscroll"));
    // The card is resized to the viewport's width, so the labels wrap to the window instead of
    // scrolling sideways.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(card);

    m_reset = new QPushButton(tr("Reset Asked Questions"), this);
    m_reset->setObjectName(QStringLiteral("resetaskedquestions"));
    m_reset->setAccessibleName(tr("Reset Asked Questions"));
    m_room = new QCheckBox(tr("Show questions to the room"), this);
    m_room->setObjectName(QStringLiteral("questionstoroom"));
    m_room->setAccessibleName(tr("Show questions to the room"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_category, 1);
    top->addWidget(m_left, 0, Qt::AlignRight);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_room, 1);
    bottom->addWidget(m_reset);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_set);
    layout->addLayout(top);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(bottom);

    connect(m_reset, &QPushButton::clicked, this, &QuestionCardWindow::resetAsked);
    // clicked is emitted only when the user changes the box, so the setChecked calls in follow
    // never send roomShown back out.
    connect(m_room, &QCheckBox::clicked, this, &QuestionCardWindow::roomShown);
    // Sets the large type before the first follow, so the first card is already drawn at its size.
    applyFonts();
    resize(560, 380);
}

void QuestionCardWindow::follow(const ShowSnapshot& snapshot)
{
    // The room box is set from every snapshot, even when the card itself has not changed.
    m_room->setChecked(snapshot.cardToRoom);
    const QuestionShown& card = snapshot.card;
    // Skips redrawing an unchanged card; the empty-heading test makes the first call draw even
    // when the card equals the default m_shown.
    if (card == m_shown && !m_set->text().isEmpty())
        return;
    m_shown = card;
    // Reset is offered only while a set is loaded and its place has moved past the start.
    m_reset->setEnabled(card.inUse() && card.place > 0);
    if (!card.inUse()) {
        m_set->setText(tr("No questions are loaded: choose Saved > Load Questions..."));
        m_category->clear();
        m_question->clear();
        m_answer->clear();
        m_left->clear();
        return;
    }
    m_set->setText(tr("Questions from %1").arg(card.setName));
    // %n picks the plural form by the number left, through Qt's translation.
    m_left->setText(tr("%n left", nullptr, card.left()));
    // An exhausted set keeps its heading and count but replaces the question and answer with what
    // to do next.
    if (card.exhausted()) {
        m_category->clear();
        m_question->setText(tr("Every question of this set has been asked."));
        m_answer->setText(tr("Load another set, or press Reset Asked Questions to start this one again."));
        return;
    }
    m_category->setText(card.category);
    m_question->setText(card.question);
    m_answer->setText(tr("Answer: %1").arg(card.answer));
}

void QuestionCardWindow::closeEvent(QCloseEvent* event)
{
    // The base handler accepts the event; closed is emitted only when the close actually goes
    // ahead.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

// The card's type follows the desktop's font and its size.
void QuestionCardWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyFonts();
}

void QuestionCardWindow::applyFonts()
{
    // pointSizeF is -1 when the font is sized in pixels, so 10 points stands in; at 10 points the
    // question is 22 points and the answer 15.
    const qreal base = font().pointSizeF() > 0 ? font().pointSizeF() : 10;
    QFont question = font();
    question.setPointSizeF(base * 2.2);
    question.setBold(true);
    m_question->setFont(question);
    QFont answer = font();
    answer.setPointSizeF(base * 1.5);
    m_answer->setFont(answer);
}
