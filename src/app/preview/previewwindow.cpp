#include "app/preview/previewwindow.h"

#include "widgets/pdfcollectionview.h"
#include "records/helpers/localizedstring.h"
#include "widgets/closekeys.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPdfDocument>
#include "widgets/fittedpdfview.h"

#include <QPdfPageNavigator>
#include <QPdfView>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace keft {

PreviewWindow::PreviewWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_document(new QPdfDocument(this))
    , m_pdfView(new FittedPdfView(this))
    , m_strip(new ZKPDFCollectionView(this))
    , m_indicator(new QProgressBar(this))
{
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(localizedString("Preview"));
    setAccessibleName(windowTitle());
    closeWithKeys(*this);

    m_pdfView->setObjectName(QStringLiteral("pdfView"));
    m_pdfView->setAccessibleName(localizedString("Document"));
    m_pdfView->showDocument(m_document);
    m_strip->setPdfView(m_pdfView);
    m_strip->setAccessibleName(localizedString("Pages"));
    m_indicator->setObjectName(QStringLiteral("pdfIndicator"));
    m_indicator->setAccessibleName(localizedString("Rendering"));
    m_indicator->setRange(0, 0);
    m_indicator->setTextVisible(false);
    m_indicator->setMaximumWidth(160);
    m_indicator->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_indicator);
    buttons->addStretch();
    struct ButtonEntry
    {
        const char *name;
        const char *text;
        void (PreviewWindow::*signal)();
    };
    for (const ButtonEntry &entry : {ButtonEntry{"printInvoice:", "Print…", &PreviewWindow::printRequested},
                                   ButtonEntry{"pdfInvoice:", "Save as PDF…", &PreviewWindow::pdfRequested},
                                   ButtonEntry{"emailInvoice:", "Mail as PDF…", &PreviewWindow::mailRequested}}) {
        auto *button = new QPushButton(localizedString(entry.text), this);
        button->setObjectName(QLatin1String(entry.name));
        button->setAccessibleName(button->text());
        connect(button, &QPushButton::clicked, this, entry.signal);
        buttons->addWidget(button);
    }

    auto *pages = new QHBoxLayout;
    pages->setContentsMargins(0, 0, 0, 0);
    pages->setSpacing(0);
    pages->addWidget(m_strip);
    pages->addWidget(m_pdfView, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addLayout(pages, 1);
    auto *bar = new QWidget(this);
    bar->setLayout(buttons);
    buttons->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(bar);
    resize(860, 900);
}

void PreviewWindow::startRendering()
{
    m_indicator->show();
}

void PreviewWindow::showPdf(const QString &path)
{
    m_indicator->hide();
    // After a failure the view keeps the document it had.
    if (!path.isEmpty() && m_document->load(path) == QPdfDocument::Error::None)
        m_pdfView->pageNavigator()->jump(0, QPointF(), 0); // a new document opens at its first page
    m_pdfView->show();
    // A strip out of step would list the pages of an earlier document.
    m_strip->setVisible(m_strip->isObserving());
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    m_strip->removeObservers();
    m_indicator->hide();
    QWidget::closeEvent(event);
}

} // namespace keft
