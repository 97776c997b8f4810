// A notice for screen readers only.
#include "access/ScreenReaderNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(ScreenReaderNotice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const ScreenReaderNotice*>(object())->words();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* createForNotice(const QString& className, QObject* object)
{
    if (className == QLatin1String("ScreenReaderNotice"))
        if (auto* notice = qobject_cast<ScreenReaderNotice*>(object))
            return new NoticeAccessible(notice);
    return nullptr;
}

} // namespace

ScreenReaderNotice::ScreenReaderNotice(QWidget* parent) : QWidget(parent)
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(createForNotice);
        installed = true;
    }
    setObjectName(QStringLiteral("screenReaderNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One pixel in the window's top-left corner, behind every control, drawing
    // nothing.
    setGeometry(0, 0, 1, 1);
    hide();
}

void ScreenReaderNotice::say(const QString& words)
{
    m_words = words;
    // Appearing is what screen readers listen for: hidden and shown again, the
    // notice is spoken again, even with the same words.
    hide();
    show();
    lower();
}
