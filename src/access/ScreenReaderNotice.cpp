// A notice for screen readers only.
#include "access/ScreenReaderNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPalette>

namespace {

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(ScreenReaderNotice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
};

QAccessibleInterface* createForNotice(const QString& className, QObject* object)
{
    if (className == QLatin1String("ScreenReaderNotice"))
        if (auto* notice = qobject_cast<ScreenReaderNotice*>(object))
            return new NoticeAccessible(notice);
    return nullptr;
}

} // namespace

ScreenReaderNotice::ScreenReaderNotice(QWidget* parent) : QWidget(parent), m_words(new QLabel(this))
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(createForNotice);
        installed = true;
    }
    setObjectName(QStringLiteral("screenReaderNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_words->setObjectName(QStringLiteral("screenReaderNoticeWords"));
    m_words->setTextFormat(Qt::PlainText);
    // Read, never seen.
    QPalette unseen = m_words->palette();
    unseen.setColor(QPalette::WindowText, Qt::transparent);
    m_words->setPalette(unseen);
    m_words->setGeometry(0, 0, 1, 1);
    // One pixel in the window's top-left corner, behind every control, drawing
    // nothing.
    setGeometry(0, 0, 1, 1);
    hide();
}

void ScreenReaderNotice::say(const QString& words)
{
    m_words->setText(words);
    // Appearing is what screen readers listen for: hidden and shown again, the
    // notice is spoken again, even with the same words.
    hide();
    show();
    lower();
}

QString ScreenReaderNotice::words() const
{
    return m_words->text();
}
