// Asks where to write a file.
#include "dialogs/SaveFileChoice.h"

#include <QFileDialog>
#include <QFileInfo>

QString ChooseFileToWrite(QWidget* parent, const SaveFileQuestion& question)
{
    QFileDialog dialog(parent, question.title);
    dialog.setObjectName(question.name);
    dialog.setAccessibleName(question.title);
    // The toolkit's own dialog is used, not the desktop's native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(question.filter);
    dialog.setDefaultSuffix(question.suffix);
    // The suggested path is split in two. A relative path is resolved against the working folder.
    // For example, "/data/quiz.csv" opens in /data and offers "quiz.csv".
    const QFileInfo suggested(question.suggestedPath);
    dialog.setDirectory(suggested.absolutePath());
    dialog.selectFile(suggested.fileName());
    // Cancelling gives an empty text. So does an accepted dialog that reports no selected file.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
