// The question shown to the room.
#include "audience/AudienceQuestion.h"

#include <QEvent>

// Plain text so a question is never read as markup; it starts hidden until a question comes.
AudienceQuestion::AudienceQuestion(QWidget* view) : QLabel(view)
{
    setObjectName(QStringLiteral("audiencequestion"));
    setAccessibleName(tr("audience question"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(6, 16, 66));
    colours.setColor(QPalette::WindowText, QColor(246, 248, 255));
    setPalette(colours);
    // Watching the view lets the band follow its size on every resize.
    view->installEventFilter(this);
    hide();
}

void AudienceQuestion::showQuestion(const QString& question)
{
    // Returns when the same text is already shown, or when an empty text is already hidden.
    if (question == text() && isVisible() == !question.isEmpty())
        return;
    setText(question);
    setVisible(!question.isEmpty());
    if (!question.isEmpty()) {
        place();
        // Raised so the band stands above every sibling in the view.
        raise();
    }
}

bool AudienceQuestion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}

// The bottom fifth of the view, its type sized to the view's height.
void AudienceQuestion::place()
{
    const QWidget* view = parentWidget();
    // Example: a view 1080 high gives a band of 216, type of 43 pixels and side margins of 36; the
    // floors keep a tiny view readable.
    const int height = std::max(40, view->height() / 5);
    setGeometry(0, view->height() - height, view->width(), height);
    QFont type = font();
    type.setBold(true);
    type.setPixelSize(std::max(12, height / 5));
    setFont(type);
    setContentsMargins(height / 6, 0, height / 6, 0);
}
