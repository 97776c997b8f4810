// A notice for screen readers only: an invisible notification that each
// announcement shows afresh. Screen readers speak a notification when it
// appears, without moving the focus; nothing is painted, and it takes neither
// the focus nor the mouse.
#pragma once

#include <QWidget>

class ScreenReaderNotice : public QWidget {
    Q_OBJECT
public:
    explicit ScreenReaderNotice(QWidget* parent);

    // Shows the notice again with `words` as its name.
    void say(const QString& words);
    // The words said last.
    QString words() const { return m_words; }

private:
    QString m_words;
};
