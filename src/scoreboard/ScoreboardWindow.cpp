// The "Browser Scoreboard" window.
#include "scoreboard/ScoreboardWindow.h"

#include "scoreboard/ScoreboardChoices.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Sets the object name and the accessible name and returns the same widget, so a widget can be
// made and named in one expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name, const QString& accessibleName)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

QLineEdit* linkText(const char* name, const QString& accessibleName)
{
    auto* text = named(new QLineEdit, name, accessibleName);
    text->setReadOnly(true);
    // Wide enough for 64 zeros in the field's font, room for a link to show whole.
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 64);
    return text;
}

} // namespace

ScoreboardWindow::ScoreboardWindow(ScoreboardChoices& scoreboard, QWidget* parent)
    : QWidget(parent, Qt::Window), m_scoreboard(scoreboard)
{
    setObjectName(QStringLiteral("browserscoreboardwindow"));
    setWindowTitle(tr("Browser Scoreboard"));
    setAccessibleName(tr("Browser Scoreboard"));

    m_serve = named(new QCheckBox(tr("Serve the scoreboard")), "servescoreboard",
                    tr("Serve the scoreboard"));
    auto* who = named(new QGroupBox(tr("Who may connect")), "whomayconnect",
                      tr("Who may connect"));
    m_thisComputer = named(new QRadioButton(tr("This computer only")), "thiscomputeronly",
                           tr("This computer only"));
    m_network = named(new QRadioButton(tr("Computers on this network")), "computersonthisnetwork",
                      tr("Computers on this network"));
    auto* whoLayout = new QVBoxLayout(who);
    whoLayout->addWidget(m_thisComputer);
    whoLayout->addWidget(m_network);

    m_port = named(new QSpinBox, "scoreboardport", tr("port"));
    // choices() accepts 1 to 65534, but the box starts at 1024. A stored port below 1024 therefore
    // shows as 1024 while the choice keeps its own value; refresh() sets the box with signals
    // blocked, so no setPort follows.
    m_port->setRange(1024, 65534);
    // valueChanged comes only when an entry is finished, not at each keystroke. Typing 8080
    // therefore does not try to serve on 8, 80 and 808 on the way.
    m_port->setKeyboardTracking(false);
    m_port->setAccessibleDescription(tr("The pages' port; their updates use the next one"));
    auto* portNote = new QLabel;
    portNote->setObjectName(QStringLiteral("portnote"));

    m_status = named(new QLabel, "scoreboardstatus", tr("scoreboard status"));
    m_status->setWordWrap(true);
    m_status->setMinimumHeight(m_status->fontMetrics().lineSpacing() * 3);
    // Selectable, so a problem's text can be copied out of the status.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_scoreboardLink = linkText("scoreboardlink", tr("scoreboard link"));
    m_overlayLink = linkText("overlaylink", tr("overlay link"));
    m_copyScoreboard = named(new QPushButton(tr("Copy")), "copyscoreboardlink",
                             tr("Copy scoreboard link"));
    m_copyOverlay = named(new QPushButton(tr("Copy")), "copyoverlaylink",
                          tr("Copy overlay link"));
    const auto linkRow = [](QLineEdit* text, QPushButton* copy) {
        auto* row = new QHBoxLayout;
        row->addWidget(text, 1);
        row->addWidget(copy);
        return row;
    };
    m_newLinks = named(new QPushButton(tr("New Links")), "newscoreboardlinks", tr("New Links"));
    m_newLinks->setAccessibleDescription(
        tr("Gives the links a new key: pages opened with the old links are refused"));
    auto* overlayNote = new QLabel(
        tr("The overlay's ground is transparent. For a solid colour add &background= and a colour to "
                       "its link, such as &background=00ff00 or &background=black."));
    overlayNote->setObjectName(QStringLiteral("overlaynote"));
    overlayNote->setWordWrap(true);

    auto* form = new QFormLayout;
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(m_port);
    portRow->addWidget(portNote, 1);
    auto* portLabel = new QLabel(tr("&Port:"));
    portLabel->setBuddy(m_port);
    form->addRow(portLabel, portRow);
    form->addRow(tr("Scoreboard:"), linkRow(m_scoreboardLink, m_copyScoreboard));
    form->addRow(tr("Overlay:"), linkRow(m_overlayLink, m_copyOverlay));
    auto* newLinksRow = new QHBoxLayout;
    newLinksRow->addStretch();
    newLinksRow->addWidget(m_newLinks);
    form->addRow(newLinksRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closescoreboardwindow"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_serve);
    layout->addWidget(who);
    layout->addLayout(form);
    layout->addWidget(overlayNote);
    layout->addWidget(m_status);
    layout->addStretch();
    layout->addWidget(buttons);

    // Compared with what the server is doing, not with the stored wish. If serving is wanted but
    // the start failed, the box shows unchecked, and ticking it calls setServing(true) and tries
    // again. The server() call loads the library if it is not yet loaded.
    connect(m_serve, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_scoreboard.server().serving())
            m_scoreboard.setServing(on);
    });
    // Only this radio is connected. The two buttons share a group box and are exclusive, so every
    // switch toggles this one and calls setReach once.
    connect(m_thisComputer, &QRadioButton::toggled, this, [this](bool on) {
        m_scoreboard.setReach(on ? ScoreboardReach::ThisComputer : ScoreboardReach::Network);
    });
    // The note follows the port. setPort restarts serving only when it is wanted.
    connect(m_port, &QSpinBox::valueChanged, this, [this, portNote](int port) {
        portNote->setText(tr("and %1 for the pages' updates").arg(port + 1));
        m_scoreboard.setPort(quint16(port));
    });
    // Each copier copies its own field. An empty field, as when not serving, copies nothing.
    const auto copier = [](QLineEdit* text) {
        return [text] {
            if (!text->text().isEmpty())
                QGuiApplication::clipboard()->setText(text->text());
        };
    };
    connect(m_copyScoreboard, &QPushButton::clicked, this, copier(m_scoreboardLink));
    connect(m_copyOverlay, &QPushButton::clicked, this, copier(m_overlayLink));
    // The scoreboard is the receiver, so New Links runs newLinks() on it directly.
    connect(m_newLinks, &QPushButton::clicked, &m_scoreboard, &ScoreboardChoices::newLinks);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(&m_scoreboard, &ScoreboardChoices::changed, this, &ScoreboardWindow::refresh);

    // Set here because refresh() changes the port with signals blocked, so the lambda above never
    // updates the note for it.
    portNote->setText(tr("and %1 for the pages' updates").arg(scoreboard.port() + 1));
    // The first refresh calls server(), so opening the window loads the server's library if it is
    // not yet loaded.
    refresh();
}

// Controls are set under signal blockers, so showing the state never calls back into setServing,
// setReach or setPort.
void ScoreboardWindow::refresh()
{
    ScoreboardService& server = m_scoreboard.server();
    const bool serving = server.serving();
    {
        const QSignalBlocker quiet(m_serve);
        m_serve->setChecked(serving);
    }
    {
        const QSignalBlocker quietOne(m_thisComputer);
        // Both buttons are blocked, since checking one unchecks the other and would fire its
        // toggled.
        const QSignalBlocker quietOther(m_network);
        (m_scoreboard.reach() == ScoreboardReach::Network ? m_network : m_thisComputer)->setChecked(true);
    }
    {
        const QSignalBlocker quiet(m_port);
        m_port->setValue(m_scoreboard.port());
    }
    m_scoreboardLink->setText(serving ? server.scoreboardLink().toString() : QString());
    m_overlayLink->setText(serving ? server.overlayLink().toString() : QString());
    // The links and their Copy buttons are usable only while serving; their fields are emptied
    // when not serving.
    for (QWidget* part : {static_cast<QWidget*>(m_scoreboardLink), static_cast<QWidget*>(m_overlayLink),
                          static_cast<QWidget*>(m_copyScoreboard), static_cast<QWidget*>(m_copyOverlay)})
        part->setEnabled(serving);

    QString status;
    if (serving) {
        const int pages = server.pages();
        // For example: "Serving on port 8080 to this computer only. 1 page connected." One page
        // gets its own wording, and %n takes pages for the rest.
        status = tr("Serving on port %1 to %2. %3 connected.")
                     .arg(server.pagePort())
                     .arg(m_scoreboard.reach() == ScoreboardReach::Network ? tr("computers on this network")
                                                                           : tr("this computer only"))
                     .arg(pages == 1 ? tr("1 page") : tr("%n pages", nullptr, pages));
        if (m_scoreboard.reach() == ScoreboardReach::Network)
            status += tr(" Anyone on this network with a link can watch; nobody can change the show.");
        // What keeps the pages from following, though it serves.
        if (!server.problem().isEmpty())
            status = server.problem() + u' ' + status;
    } else if (!server.problem().isEmpty()) {
        status = server.problem();
    } else {
        status = tr("Not serving.");
    }
    m_status->setText(status);
}
