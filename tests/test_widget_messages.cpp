// The message boxes and input prompts that the running program shows: one OK
// button, the text as given, the given title or the application's, the icon;
// prompts with their entry, OK and Cancel, "" on Cancel.
#include "dialogs/WidgetMessages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// Acts on the modal window once it is open.
void whenOpen(std::function<void(QWidget*)> act)
{
    // The zero-delay timer fires only once an event loop runs, and the dialog opened by the call
    // that follows whenOpen runs its own loop, so the check sees that dialog. A failing QVERIFY
    // here returns from the lambda, not from the test.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        act(modal);
    });
}
} // namespace

// Each test arms whenOpen before it calls WidgetMessages, because ShowMessage and AskText do not
// return until their dialog closes.
class WidgetMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxShowsTextTitleIcon_data();
    void messageBoxShowsTextTitleIcon();
    void promptReturnsEntryOrNothing_data();
    void promptReturnsEntryOrNothing();
};

void WidgetMessagesTest::messageBoxShowsTextTitleIcon_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<int>("shownIcon");
    // An empty title gives the application's title, and MessageIcon::None gives no icon.
    QTest::newRow("no title, no icon") << "must enter number" << "" << int(MessageIcon::None)
                                       << "Quandrel" << int(QMessageBox::NoIcon);
    QTest::newRow("information") << "New Player list file created" << "Information"
                                 << int(MessageIcon::Information) << "Information" << int(QMessageBox::Information);
    // Paired with the PlainText check below, the tags and entity in this text must appear as
    // typed, not rendered.
    QTest::newRow("warning, two lines") << "Dee <b>&amp;, You Are The Quandrel\r\n           Goodbye." << "Goodbye!"
                                        << int(MessageIcon::Warning) << "Goodbye!" << int(QMessageBox::Warning);
    QTest::newRow("error") << "Name Not Found" << "Error" << int(MessageIcon::Error) << "Error"
                           << int(QMessageBox::Critical);
}

void WidgetMessagesTest::messageBoxShowsTextTitleIcon()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QString, shownTitle);
    QFETCH(int, shownIcon);

    // Stays false unless the lambda reached its last checks, so a box that never opened fails the
    // test at the end.
    bool seen = false;
    whenOpen([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), shownTitle);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(int(box->icon()), shownIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        seen = true;
        // Pressing the only button closes the box and lets ShowMessage return.
        box->buttons().first()->click();
    });
    WidgetMessages messages;
    messages.ShowMessage(text, title, MessageIcon(icon));
    QVERIFY(seen);
}

void WidgetMessagesTest::promptReturnsEntryOrNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("returned");
    QTest::newRow("OK") << "Kim" << true << "Kim";
    QTest::newRow("OK, nothing typed") << "" << true << "";
    // Cancel returns "" even with a name typed, so the caller cannot tell it from OK on an empty
    // entry.
    QTest::newRow("Cancel") << "Kim" << false << "";
}

void WidgetMessagesTest::promptReturnsEntryOrNothing()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, returned);

    // Capturing by reference is sound here: the lambda runs while AskText is still blocked, so the
    // fetched values are still alive.
    whenOpen([&](QWidget* modal) {
        auto* prompt = qobject_cast<QInputDialog*>(modal);
        QVERIFY(prompt);
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Add Players"));
        QCOMPARE(prompt->labelText(), QStringLiteral("Enter New Name"));
        auto* entry = prompt->findChild<QLineEdit*>();
        QVERIFY(entry);
        QCOMPARE(entry->text(), QString());
        QTest::keyClicks(entry, typed);
        auto* buttons = prompt->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->buttons().size(), 2);
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    WidgetMessages messages;
    // The title and label checked in the lambda are exactly the two arguments given here.
    QCOMPARE(messages.AskText(QStringLiteral("Enter New Name"), QStringLiteral("Add Players")), returned);
}

QTEST_MAIN(WidgetMessagesTest)
#include "test_widget_messages.moc"
