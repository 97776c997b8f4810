// A list of the files in one folder whose names match a pattern.
#include "dialogs/FileList.h"

#include <QDir>
#include <QKeyEvent>

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    m_path = QDir::cleanPath(QDir::currentPath());
    refresh();
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item)
            emit fileDoubleClicked(item->text());
    });
}

void FileList::setPath(const QString& path)
{
    m_path = QDir::cleanPath(path);
}

void FileList::refresh()
{
    clear();
    const QDir folder(m_path);
    // Ordinary files only: no folders, hidden or special files; any letter case.
    addItems(folder.entryList({m_pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    setCurrentItem(nullptr);
    clearSelection();
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    QListWidgetItem* cursor = currentItem();
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && cursor) {
        // The list shows its cursor on the first file before anything is
        // chosen: the first arrow press, or Space, chooses the file under it.
        const bool unchosen = !cursor->isSelected();
        if (event->key() == Qt::Key_Space
            || (unchosen && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up))) {
            setCurrentItem(cursor, QItemSelectionModel::ClearAndSelect);
            event->accept();
            return;
        }
    }
    QListWidget::keyPressEvent(event);
    // Wherever the keys took the cursor, the file under it is the one chosen.
    if (plain && currentItem() && !currentItem()->isSelected()
        && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up || event->key() == Qt::Key_Home
            || event->key() == Qt::Key_End || event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp))
        setCurrentItem(currentItem(), QItemSelectionModel::ClearAndSelect);
}

QString FileList::selectedName() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}
