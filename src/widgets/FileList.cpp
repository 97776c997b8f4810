// A list of the files in one folder whose names match a pattern.
#include "widgets/FileList.h"

#include <QDir>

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

QString FileList::selectedName() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}
