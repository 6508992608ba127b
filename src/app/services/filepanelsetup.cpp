#include "app/services/filepanelsetup.h"

#include <QFileDialog>

namespace keft {

namespace {

void setCommon(QFileDialog &dialog, const QString &title, const QString &directory, const QStringList &extensions)
{
    dialog.setWindowTitle(title);
    if (!directory.isEmpty())
        dialog.setDirectory(directory);
    if (!extensions.isEmpty()) {
        QStringList patterns;
        for (const QString &extension : extensions)
            patterns.append(QStringLiteral("*.") + extension);
        dialog.setNameFilter(patterns.join(u' '));
    }
}

} // namespace

void configureSaveDialog(QFileDialog &dialog, const SavePanelRequest &request)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    setCommon(dialog, request.title, request.directory, request.allowedExtensions);
    if (!request.allowedExtensions.isEmpty())
        dialog.setDefaultSuffix(request.allowedExtensions.first());
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
}

void configureOpenDialog(QFileDialog &dialog, const OpenPanelRequest &request)
{
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (request.chooseDirectories) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        setCommon(dialog, request.title, request.directory, {});
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        setCommon(dialog, request.title, request.directory, request.allowedExtensions);
    }
}

} // namespace keft
