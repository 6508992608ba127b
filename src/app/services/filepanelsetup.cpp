#include "app/services/filepanelsetup.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

#include <utility>
#include <vector>

namespace keft {

namespace {

// The message goes in a row of its own above the dialog's rows (Qt's own dialog: see configureSaveDialog).
void addMessageLine(QFileDialog &dialog, const QString &message)
{
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    if (!grid)
        return;
    struct Placed
    {
        QLayoutItem *item;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Placed> placed;
    for (int index = 0; index < grid->count(); ++index) {
        Placed entry{grid->itemAt(index), 0, 0, 0, 0};
        grid->getItemPosition(index, &entry.row, &entry.column, &entry.rowSpan, &entry.columnSpan);
        placed.push_back(entry);
    }
    while (grid->count() > 0)
        grid->takeAt(0);
    for (int row = grid->rowCount() - 1; row >= 0; --row)
        grid->setRowStretch(row + 1, grid->rowStretch(row));
    grid->setRowStretch(0, 0);
    for (const Placed &entry : placed)
        grid->addItem(entry.item, entry.row + 1, entry.column, entry.rowSpan, entry.columnSpan, entry.item->alignment());
    auto *label = new QLabel(message, &dialog);
    label->setObjectName(QStringLiteral("panelMessage"));
    label->setAccessibleName(message);
    label->setWordWrap(true);
    grid->addWidget(label, 0, 0, 1, grid->columnCount());
}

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

// Qt's own dialog leaves its two choice boxes apart from their labels: a screen reader named them by their choice.
void labelChoiceBoxes(QFileDialog &dialog)
{
    for (const auto &[label, box] : {std::pair{"lookInLabel", "lookInCombo"}, std::pair{"fileTypeLabel", "fileTypeCombo"}})
        if (auto *shown = dialog.findChild<QLabel *>(QLatin1String(label)))
            shown->setBuddy(dialog.findChild<QComboBox *>(QLatin1String(box)));
}

} // namespace

void configureSaveDialog(QFileDialog &dialog, const SavePanelRequest &request)
{
    // A desktop's own file chooser has no place for a line of ours: a panel with a message is Qt's dialog, set
    // before anything else so that the dialog's widgets take the rest.
    if (!request.message.isEmpty())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    setCommon(dialog, request.title, request.directory, request.allowedExtensions);
    if (!request.allowedExtensions.isEmpty())
        dialog.setDefaultSuffix(request.allowedExtensions.first());
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (!request.message.isEmpty())
        addMessageLine(dialog, request.message);
    labelChoiceBoxes(dialog);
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
    labelChoiceBoxes(dialog);
}

} // namespace keft
