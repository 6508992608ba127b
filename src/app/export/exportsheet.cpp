/*
 * A window-modal dialog showing a heading, the rendered PDF, a busy bar and Cancel and OK buttons.
 * Its owner calls startRendering when rendering begins and showPdf once the PDF is written. Only a
 * non-empty path enables OK, whose click emits exportCommand. Cancel, Escape or closing reject the
 * dialog, which emits cancelExport.
 */
#include "app/export/exportsheet.h"

#include "records/helpers/localizedstring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include "widgets/fittedpdfview.h"

#include <QPdfView>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace keft {

ExportSheet::ExportSheet(QWidget *parent)
    : QDialog(parent)
    , m_heading(new QLabel(this))
    , m_document(new QPdfDocument(this))
    , m_pdfView(new FittedPdfView(this))
    , m_spinner(new QProgressBar(this))
    , m_ok(new QPushButton(localizedString("OK"), this))
{
    setObjectName(QStringLiteral("exportSheet"));
    // Window-modal blocks only the window hosting the sheet, either the main window or the
    // preview.
    setWindowModality(Qt::WindowModal);
    QFont bold = m_heading->font();
    bold.setBold(true);
    // The heading is 1.2 times the default size, so 10 pt becomes 12 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_heading->setFont(bold);
    m_heading->setObjectName(QStringLiteral("exportString"));
    m_pdfView->setObjectName(QStringLiteral("exportPdfView"));
    m_pdfView->setAccessibleName(localizedString("Document"));
    m_pdfView->showDocument(m_document);
    // A range of 0 to 0 turns the bar into a busy indicator with no progress value.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setMaximumWidth(160);
    m_spinner->setAccessibleName(localizedString("Rendering"));
    m_ok->setObjectName(QStringLiteral("exportOKButton"));
    m_ok->setDefault(true);
    auto *cancel = new QPushButton(localizedString("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelExport:"));
    for (QPushButton *button : {m_ok, cancel})
        button->setAccessibleName(button->text());

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_spinner);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_pdfView, 1);
    layout->addLayout(buttons);
    resize(640, 820);

    // OK does not close the dialog itself; the owner hides it when it handles exportCommand.
    connect(m_ok, &QPushButton::clicked, this, &ExportSheet::exportCommand);
    // Cancel and Escape end the sheet alike.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &ExportSheet::cancelExport);
}

void ExportSheet::setExportString(const QString &text)
{
    m_heading->setText(text);
    setWindowTitle(text);
    setAccessibleName(text);
}

QString ExportSheet::exportString() const
{
    return m_heading->text();
}

void ExportSheet::startRendering()
{
    // The previous PDF is closed so it is not shown while the new one renders.
    m_document->close();
    m_ok->setEnabled(false);
    m_spinner->show();
}

void ExportSheet::showPdf(const QString &path)
{
    m_spinner->hide();
    // An empty path means the write failed: the page is cleared and OK stays disabled from
    // startRendering.
    if (path.isEmpty()) {
        m_document->close();
        return;
    }
    m_document->load(path);
    m_ok->setEnabled(true);
}

} // namespace keft
