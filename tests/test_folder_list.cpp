// The folder list: the chain of folders down to the open one, then the folders
// inside it, each by its bare name; opening one by double-click or Enter
// reports the change once.
#include "support/ShowFixture.h"
#include "dialogs/FolderList.h"

#include <QSignalSpy>
#include <QTest>

class FolderListTest : public QObject {
    Q_OBJECT
private slots:
    void listsChainThenSubfolders();
    void opensFolderAndReportsOnce();
};

namespace {
QStringList texts(const QListWidget& list)
{
    QStringList shown;
    for (int row = 0; row < list.count(); ++row)
        shown.append(list.item(row)->text());
    return shown;
}
} // namespace

void FolderListTest::listsChainThenSubfolders()
{
    QTemporaryDir dir;
    for (const char* sub : {"Heats/x", "Finals", ".hidden"})
        QVERIFY(QDir(dir.path()).mkpath(QString::fromLatin1(sub)));
    WriteBytes(dir.filePath(QStringLiteral("file.txt")), "x");

    FolderList folders;
    QCOMPARE(folders.path(), QDir::cleanPath(QDir::currentPath()));
    folders.setPath(dir.path());

    QStringList chain = QDir::cleanPath(dir.path()).split(u'/', Qt::SkipEmptyParts);
    chain.prepend(QStringLiteral("/"));
    QCOMPARE(texts(folders), chain + QStringList({"Finals", "Heats"}));
    // The open folder is the current row.
    QCOMPARE(folders.currentRow(), int(chain.size()) - 1);
}

void FolderListTest::opensFolderAndReportsOnce()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Heats")));
    FolderList folders;
    folders.setPath(dir.path());
    folders.show();
    QVERIFY(QTest::qWaitForWindowExposed(&folders));
    QSignalSpy changed(&folders, &FolderList::pathChanged);

    QListWidgetItem* heats = folders.findItems(QStringLiteral("Heats"), Qt::MatchExactly).value(0);
    QVERIFY(heats);
    folders.setCurrentItem(heats);
    QTest::keyClick(&folders, Qt::Key_Return);
    const QString opened = QDir::cleanPath(dir.filePath(QStringLiteral("Heats")));
    QCOMPARE(folders.path(), opened);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), opened);

    // Opening the folder already open reports nothing.
    folders.setPath(opened);
    QCOMPARE(changed.size(), 1);

    // Back up to the parent by its row in the chain.
    QListWidgetItem* parent = folders.item(folders.currentRow() - 1);
    QTest::mouseClick(folders.viewport(), Qt::LeftButton, {}, folders.visualItemRect(parent).center());
    QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {}, folders.visualItemRect(parent).center());
    QCOMPARE(folders.path(), QDir::cleanPath(dir.path()));
    QCOMPARE(changed.size(), 2);
}

QTEST_MAIN(FolderListTest)
#include "test_folder_list.moc"
