// A notice for screen readers only: an invisible notification that each
// announcement shows afresh. Screen readers speak a notification when it
// appears, without moving the focus; nothing is painted, and it takes neither
// the focus nor the mouse. The words stand in a label inside it, where screen
// readers look for a notification's text to keep it in their history; the
// notification itself has no name of its own, so they are said once.
#pragma once

#include <QWidget>

class QLabel;

class ScreenReaderNotice : public QWidget {
    Q_OBJECT
public:
    explicit ScreenReaderNotice(QWidget* parent);

    // Shows the notice again with `words` in it.
    void say(const QString& words);
    // The words said last.
    QString words() const;

private:
    QLabel* m_words;
};
