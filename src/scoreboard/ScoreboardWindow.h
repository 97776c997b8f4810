// The "Browser Scoreboard" window: serving on or off, who may connect, the
// port, what the server is doing (or why it cannot serve), and while it
// serves the two links as selectable text, each with a Copy button; New Links
// gives them a new key. It reads and changes them through ScoreboardChoices.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class ScoreboardChoices;

class ScoreboardWindow : public QWidget {
    Q_OBJECT
public:
    ScoreboardWindow(ScoreboardChoices& scoreboard, QWidget* parent = nullptr);

    QCheckBox* serveBox() const { return m_serve; }
    QRadioButton* thisComputer() const { return m_thisComputer; }
    QRadioButton* network() const { return m_network; }
    QSpinBox* portBox() const { return m_port; }
    QLabel* status() const { return m_status; }
    QLineEdit* scoreboardLink() const { return m_scoreboardLink; }
    QLineEdit* overlayLink() const { return m_overlayLink; }
    QPushButton* copyScoreboard() const { return m_copyScoreboard; }
    QPushButton* copyOverlay() const { return m_copyOverlay; }
    QPushButton* newLinks() const { return m_newLinks; }

private:
    void refresh();

    ScoreboardChoices& m_scoreboard;
    QCheckBox* m_serve;
    QRadioButton* m_thisComputer;
    QRadioButton* m_network;
    QSpinBox* m_port;
    QLabel* m_status;
    QLineEdit* m_scoreboardLink;
    QLineEdit* m_overlayLink;
    QPushButton* m_copyScoreboard;
    QPushButton* m_copyOverlay;
    QPushButton* m_newLinks;
};
