/*
 * Builds the design dialog: a list of design titles, a PDF view of the current document, a busy
 * indicator and an OK button. Choosing a row emits designChosen, and the owner renders the
 * document in that design. The owner calls startRendering before the render and showPdf after it;
 * these swap the spinner and the page, and OK stays disabled while a render runs. setDesignTitles
 * fills the list without signals, so filling it never counts as a choice.
 */
#include "app/preview/designsheet.h"

#include "records/helpers/localizedstring.h"
#include "widgets/busyindicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPdfDocument>
#include "widgets/fittedpdfview.h"

#include <QPdfView>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace keft {

DesignSheet::DesignSheet(QWidget *parent)
    : QDialog(parent)
    , m_designs(new QListWidget(this))
    , m_document(new QPdfDocument(this))
    , m_pdfView(new FittedPdfView(this))
    , m_spinner(makeBusyIndicator(this, QStringLiteral("templateSpinner"), localizedString("Rendering"), 160))
    , m_ok(new QPushButton(localizedString("OK"), this))
{
    setObjectName(QStringLiteral("templateSheet"));
    setWindowTitle(localizedString("Design"));
    setAccessibleName(windowTitle());
    m_designs->setObjectName(QStringLiteral("designTableView"));
    m_designs->setAccessibleName(localizedString("Designs"));
    m_designs->setFixedWidth(200);
    m_pdfView->setObjectName(QStringLiteral("templatePDFView"));
    m_pdfView->setAccessibleName(localizedString("Document"));
    // The view keeps showing m_document, and showPdf only loads or closes it.
    m_pdfView->showDocument(m_document);
    m_ok->setObjectName(QStringLiteral("templateOKButton"));
    m_ok->setAccessibleName(m_ok->text());
    m_ok->setDefault(true);
    // OK starts disabled until a rendered page is shown.
    m_ok->setEnabled(false);

    auto *heading = new QLabel(localizedString("Choose the design of your documents:"), this);
    auto *pages = new QHBoxLayout;
    pages->addWidget(m_designs);
    pages->addWidget(m_pdfView, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_spinner);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(pages, 1);
    layout->addLayout(buttons);
    resize(820, 720);

    connect(m_designs, &QListWidget::currentRowChanged, this, [this](int row) {
        // currentRowChanged gives -1 when the list has no current row, and that is not a choice.
        if (row >= 0)
            emit designChosen(row);
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void DesignSheet::setDesignTitles(const QStringList &titles, int selected)
{
    // The blocker keeps clear and setCurrentRow from emitting currentRowChanged, so no
    // designChosen fires and no render starts here; the caller starts one itself.
    const QSignalBlocker blocker(m_designs);
    m_designs->clear();
    m_designs->addItems(titles);
    m_designs->setCurrentRow(selected);
}

void DesignSheet::startRendering()
{
    m_ok->setEnabled(false);
    m_pdfView->hide();
    m_spinner->show();
}

void DesignSheet::showPdf(const QString &path)
{
    if (path.isEmpty())
        m_document->close();
    else
        m_document->load(path);
    m_spinner->hide();
    m_pdfView->show();
    // OK is enabled after a failed render too.
    m_ok->setEnabled(true);
}

} // namespace keft
