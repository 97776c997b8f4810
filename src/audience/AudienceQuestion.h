// The quiz master's question as the room sees it, when the quiz master lets
// it: a band of large light lettering along the bottom of the audience view,
// over everything else, shown only while it has a question.
#pragma once

#include <QLabel>

class AudienceQuestion : public QLabel {
    Q_OBJECT
public:
    explicit AudienceQuestion(QWidget* view);

    void showQuestion(const QString& question);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
};
