// What screen readers are sent during a whole evening through the real window:
// every event is of the class its type promises (a screen reader's bridge reads
// the fields that class carries), and the text changes of the panels, applied
// one after the other, give exactly what each panel shows.
#include "round/RoundClock.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QAccessible>
#include <QAction>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

struct Heard {
    QStringList mismatches;          // events whose class does not match their type
    QHash<QObject*, QString> texts;  // each panel's text as the changes told it
    int panelChanges = 0;
};

Heard* g_heard = nullptr;

// The class an event of each type must have, as the platform bridge casts it.
bool classMatchesType(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextUpdated:
        return dynamic_cast<QAccessibleTextUpdateEvent*>(event);
    case QAccessible::TextInserted:
        return dynamic_cast<QAccessibleTextInsertEvent*>(event);
    case QAccessible::TextRemoved:
        return dynamic_cast<QAccessibleTextRemoveEvent*>(event);
    case QAccessible::TextCaretMoved:
        return dynamic_cast<QAccessibleTextCursorEvent*>(event);
    case QAccessible::TextSelectionChanged:
        return dynamic_cast<QAccessibleTextSelectionEvent*>(event);
    case QAccessible::ValueChanged:
        return dynamic_cast<QAccessibleValueChangeEvent*>(event);
    case QAccessible::StateChanged:
        return dynamic_cast<QAccessibleStateChangeEvent*>(event);
    case QAccessible::TableModelChanged:
        return dynamic_cast<QAccessibleTableModelChangeEvent*>(event);
    default:
        return true;
    }
}

void listen(QAccessibleEvent* event)
{
    if (!classMatchesType(event)) {
        g_heard->mismatches.append(QStringLiteral("%1 of type %2")
                                       .arg(event->object() ? event->object()->objectName() : QString())
                                       .arg(int(event->type())));
        return;
    }
    auto* panel = qobject_cast<TextPanel*>(event->object());
    if (!panel || event->type() != QAccessible::TextUpdated)
        return;
    auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    QString& told = g_heard->texts[panel];
    // The removed text must stand where the change says it stood.
    if (told.mid(update->changePosition(), update->textRemoved().size()) != update->textRemoved()) {
        g_heard->mismatches.append(panel->objectName() + QStringLiteral(": removed text not where told"));
        return;
    }
    told.replace(update->changePosition(), update->textRemoved().size(), update->textInserted());
    ++g_heard->panelChanges;
}

} // namespace

class AccessibleEventsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeEveningSendsWellFormedEvents();
    void cleanupTestCase();

private:
    Heard m_heard;
};

void AccessibleEventsTest::initTestCase()
{
    g_heard = &m_heard;
    QAccessible::installUpdateHandler(listen);
    // The platform's bridge turns on once it has found the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void AccessibleEventsTest::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
    g_heard = nullptr;
}

void AccessibleEventsTest::wholeEveningSendsWellFormedEvents()
{
    ShowFixture show(CrLfLines({"Ann"}));
    show.show();
    MainControls& ui = show.ui();
    ScriptedMessages& seam = show.messages();
    const QList<TextPanel*> panels = {ui.picresult, ui.picOngoing, ui.picbox, ui.piclevel, ui.picBank};
    // After each step: no ill-formed event, and every panel's told text is its text.
    auto heardRight = [&](const char* step) {
        QCoreApplication::processEvents();
        QStringList wrong = m_heard.mismatches;
        for (TextPanel* panel : panels)
            if (m_heard.texts.value(panel) != panel->text())
                wrong.append(panel->objectName() + QStringLiteral(" told otherwise"));
        if (!wrong.isEmpty())
            qWarning("after %s: %s", step, qPrintable(wrong.join(QStringLiteral("; "))));
        return wrong.isEmpty();
    };
#define settle(step) QVERIFY(heardRight(step))
    settle("start-up");

    seam.answers({"3", "Dee", "Raj", "Lou"});
    ui.peopleset->trigger();
    settle("Set Players");
    ui.ongoingstats->trigger();
    ui.peopleview->trigger();
    settle("View Player List");

    ui.cmdStart->click();
    settle("Start");
    for (QPushButton* judge : {ui.right, ui.right, ui.cmdbank, ui.wrong, ui.right, ui.right, ui.right}) {
        judge->click();
        settle("a judgement");
    }
    ClockTick(show.ctx());
    ui.cmdstop->click();
    settle("Stop");

    seam.answer("Raj");
    ui.peopleremove->trigger();
    settle("Remove Player");
    seam.answer("Kim");
    ui.peopleadd->trigger();
    settle("Add Player");
    ui.txttime->setText(QStringLiteral("2"));
    ui.cmdStart->click();
    ui.right->click();
    ClockTick(show.ctx());
    ClockTick(show.ctx());
    settle("a round to the clock");

#undef settle
    QVERIFY(m_heard.panelChanges > 0);
    QCOMPARE(seam.unscriptedPrompts(), 0);
}

QTEST_MAIN(AccessibleEventsTest)
#include "test_accessible_events.moc"
