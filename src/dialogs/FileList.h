// A list of the files in one folder whose names match a pattern ("*.txt").
// The selected name is "" when no file is selected. As in every list, the
// arrow keys, Home, End and Space choose the file under the cursor.
#pragma once

#include <QListWidget>

class FileList : public QListWidget {
    Q_OBJECT
public:
    // Lists the program's current working folder.
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString& path);
    QString pattern() const { return m_pattern; }
    // Lists the folder again, with nothing selected.
    void refresh();
    // The selected file's name alone, or "" when none is selected.
    QString selectedName() const;

signals:
    void fileDoubleClicked(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.txt");
};
