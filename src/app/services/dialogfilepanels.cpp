/*
 * Runs modal file dialogs over the stored window, configured by the shared setup functions, and
 * returns the first chosen path or nothing.
 */
#include "app/services/dialogfilepanels.h"

#include "app/services/filepanelsetup.h"

#include <QFileDialog>

namespace keft {

namespace {

std::optional<QString> chosenPath(QFileDialog &dialog)
{
    // A cancelled dialog and an accepted dialog with no selection both answer nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

std::optional<QString> DialogFilePanels::askSavePath(const SavePanelRequest &request)
{
    // If the window has been destroyed, the QPointer yields null and the dialog opens without a
    // parent.
    QFileDialog dialog(m_window);
    configureSaveDialog(dialog, request);
    return chosenPath(dialog);
}

std::optional<QString> DialogFilePanels::askOpenPath(const OpenPanelRequest &request)
{
    QFileDialog dialog(m_window);
    configureOpenDialog(dialog, request);
    return chosenPath(dialog);
}

} // namespace keft
