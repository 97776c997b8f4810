// A list of folders: the chain of folders from the root down to the open one,
// then the folders inside it. Double-clicking a folder (or pressing Enter on
// it) opens it and reports the change.
#pragma once

#include <QListWidget>

class FolderList : public QListWidget {
    Q_OBJECT
public:
    // Opens at the program's current working folder.
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Opens the folder and reports the change when it is another one.
    void setPath(const QString& path);

signals:
    void pathChanged(const QString& path);

private:
    void list();
    void openItem(QListWidgetItem* item);

    QString m_path;
};
