// View > Language: ticks the remembered choice, and on a new one remembers it
// and puts its translators in place at once.
#pragma once

#include <QObject>

class MessageSeam;
struct MainControls;

class LanguageChoice : public QObject {
    Q_OBJECT
public:
    LanguageChoice(MainControls& ui, MessageSeam& messages, QObject* parent);

private:
    void choose(const QString& choice);

    MessageSeam& m_messages;
};
