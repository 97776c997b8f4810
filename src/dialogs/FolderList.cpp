// A list of folders that opens one on double-click.
#include "dialogs/FolderList.h"

#include <QDir>
#include <QFileInfo>
#include <QStyledItemDelegate>

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 8; // per level of the tree

// Draws each folder indented by its depth; the item's text stays the bare
// folder name, which is also what screen readers read.
class IndentedFolders : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        indented.rect.setLeft(option.rect.left() + kIndentPixels * index.data(kLevelRole).toInt());
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    m_path = QDir::cleanPath(QDir::currentPath());
    setItemDelegate(new IndentedFolders(this));
    list();
    connect(this, &QListWidget::itemActivated, this, &FolderList::openItem);
}

void FolderList::setPath(const QString& path)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (cleaned == m_path || !QFileInfo(cleaned).isDir())
        return;
    m_path = cleaned;
    list();
    emit pathChanged(m_path);
}

void FolderList::list()
{
    clear();
    // The open folder and every folder above it, root first.
    QStringList chain;
    for (QDir dir(m_path);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int level = 0;
    for (const QString& folder : chain) {
        const QString name = QDir(folder).isRoot() ? folder : QDir(folder).dirName();
        auto* item = new QListWidgetItem(name, this);
        item->setData(kPathRole, folder);
        item->setData(kLevelRole, level);
        item->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        ++level;
    }
    const QDir open(m_path);
    for (const QFileInfo& sub : open.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QListWidgetItem(sub.fileName(), this);
        item->setData(kPathRole, sub.absoluteFilePath());
        item->setData(kLevelRole, level);
        item->setIcon(style()->standardIcon(QStyle::SP_DirClosedIcon));
    }
    setCurrentRow(int(chain.size()) - 1);
}

void FolderList::openItem(QListWidgetItem* item)
{
    if (item)
        setPath(item->data(kPathRole).toString());
}
