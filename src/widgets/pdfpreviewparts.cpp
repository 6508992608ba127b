/*
 * Builds a PDF preview's document, fitted view, thumbnail strip and busy indicator as children of
 * the given window, which then deletes them. It also lays them out and loads files into the shared
 * document. The strip only learns the view here; it follows the view once setObservers is called
 * on it, and stop() ends that.
 */
#include "widgets/pdfpreviewparts.h"

#include "records/helpers/localizedstring.h"
#include "widgets/busyindicator.h"
#include "widgets/fittedpdfview.h"
#include "widgets/pdfcollectionview.h"

#include <QHBoxLayout>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QProgressBar>
#include <QVBoxLayout>

namespace keft {

PdfPreviewParts::PdfPreviewParts(QWidget &window)
    : document(new QPdfDocument(&window))
    , pdfView(new FittedPdfView(&window))
    , strip(new ZKPDFCollectionView(&window))
    , indicator(makeBusyIndicator(&window, QStringLiteral("pdfIndicator"), localizedString("Rendering"), 160))
{
    pdfView->setObjectName(QStringLiteral("pdfView"));
    pdfView->setAccessibleName(localizedString("Document"));
    pdfView->showDocument(document);
    strip->setAccessibleName(localizedString("Pages"));
    // Only stores the pointer; nothing is connected yet.
    strip->setPdfView(pdfView);
}

void PdfPreviewParts::layOut(QWidget &window, const QList<QWidget *> &buttons)
{
    auto *pages = new QHBoxLayout;
    pages->setContentsMargins(0, 0, 0, 0);
    pages->setSpacing(0);
    pages->addWidget(strip);
    // Stretch 1 gives the view all the width the strip leaves.
    pages->addWidget(pdfView, 1);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 12, 0);
    row->addWidget(indicator);
    row->addStretch();
    for (QWidget *button : buttons)
        row->addWidget(button);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addLayout(pages, 1);
    layout->addLayout(row);
}

void PdfPreviewParts::load(const QString &path)
{
    // Only a load without error jumps to the first page.
    if (document->load(path) == QPdfDocument::Error::None)
        pdfView->pageNavigator()->jump(0, QPointF(), 0);
}

void PdfPreviewParts::stop()
{
    strip->removeObservers();
    indicator->hide();
}

} // namespace keft
