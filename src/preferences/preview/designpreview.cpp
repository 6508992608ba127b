#include "preferences/preview/designpreview.h"

#include "preferences/designs/designlibrary.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"
#include "render/pdf/documentpaper.h"
#include "render/pdf/pdfengine.h"
#include "render/sample/sampledocument.h"
#include "widgets/fittedpdfview.h"
#include "widgets/pdfcollectionview.h"
#include "widgets/closekeys.h"
#include "widgets/screenfit.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace keft {

DesignPreview::DesignPreview(Session &session, DesignLibrary &library, PdfEngine &engine, QString pdfPath, Print print,
                             QWidget *parent)
    : QWidget(parent, Qt::Window), m_session(session), m_library(library), m_engine(engine),
      m_pdfPath(std::move(pdfPath)), m_print(std::move(print)), m_document(new QPdfDocument(this)),
      m_pdfView(new FittedPdfView(this)), m_strip(new ZKPDFCollectionView(this)), m_indicator(new QProgressBar(this))
{
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(localizedString("Preview"));
    setAccessibleName(windowTitle());
    closeWithKeys(*this);
    m_pdfView->setObjectName(QStringLiteral("pdfView"));
    m_pdfView->setAccessibleName(localizedString("Document"));
    m_pdfView->showDocument(m_document);
    m_strip->setObjectName(QStringLiteral("pdfThumbnailView"));
    m_strip->setAccessibleName(localizedString("Pages"));
    m_strip->setPdfView(m_pdfView);
    m_indicator->setObjectName(QStringLiteral("pdfIndicator"));
    m_indicator->setAccessibleName(localizedString("Rendering"));
    m_indicator->setRange(0, 0);
    m_indicator->setTextVisible(false);
    m_indicator->setMaximumWidth(160);
    m_indicator->hide();
    auto *printButton = new QPushButton(localizedString("Print…"), this);
    printButton->setObjectName(QStringLiteral("printPreview:"));
    printButton->setAccessibleName(printButton->text());
    printButton->setVisible(bool(m_print));
    connect(printButton, &QPushButton::clicked, this, &DesignPreview::printPreview);

    auto *pages = new QHBoxLayout;
    pages->setContentsMargins(0, 0, 0, 0);
    pages->setSpacing(0);
    pages->addWidget(m_strip);
    pages->addWidget(m_pdfView, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 0, 12, 0);
    buttons->addWidget(m_indicator);
    buttons->addStretch();
    buttons->addWidget(printButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addLayout(pages, 1);
    layout->addLayout(buttons);
    resize(760, 820);
}

void DesignPreview::previewDesign()
{
    if (m_library.designsController.arrangedObjects().isEmpty()) {
        m_session.services().alerts.runModal({localizedString("Error!"),
                                              localizedString("No design available. Please download or create a design."),
                                              {localizedString("OK")}});
        return;
    }
    m_library.storeSelection();
    showPreview();
}

void DesignPreview::showPreview()
{
    if (isVisible()) {
        close();
        return;
    }
    centreOnScreen(*this);
    show();
    raise();
    activateWindow();
    generatePreview();
}

void DesignPreview::generatePreview()
{
    // The pages of the last preview are not this design's; the strip follows the view from now on.
    m_document->close();
    m_strip->setObservers();
    m_indicator->show();
    m_session.defaults().set(setting::isMainPreviewAction, false);
    const QList<Record *> selected = m_library.designsController.selectedObjects();
    const Record *design = selected.isEmpty() ? m_library.designsController.arrangedObjects().value(0) : selected.first();
    const QString folder = QFileInfo(m_pdfPath).absolutePath();
    QDir().mkpath(folder);
    QFile::remove(m_pdfPath);
    const SampleDocument sample(m_session.defaults(), m_session.services().clock, QLocale().name(), folder);
    PdfJob job{sample.invoiceHTMLString(design), folder, documentPageLayout(m_session.defaults()), m_pdfPath};
    m_engine.render(std::move(job), [this](const PdfResult &result) {
        m_indicator->hide();
        if (result.written()) {
            if (m_document->load(m_pdfPath) == QPdfDocument::Error::None)
                m_pdfView->pageNavigator()->jump(0, QPointF(), 0);
        } else {
            m_session.services().log.line(result.error);
            m_session.services().alerts.runModal({localizedString("Ooops!"),
                                                  localizedString("Something went really wrong while creating the preview."),
                                                  {localizedString("OK")}});
        }
        emit pdfCreated(result.written());
    });
}

void DesignPreview::closeEvent(QCloseEvent *event)
{
    m_strip->removeObservers();
    m_indicator->hide();
    QWidget::closeEvent(event);
}

void DesignPreview::printPreview()
{
    UserDefaults &settings = m_session.defaults();
    const QString number =
        SampleDocument(settings, m_session.services().clock, QLocale().name(), QString()).invoiceNumberString();
    const QString title = QStringLiteral("%1 - %2 - %3").arg(settings.value(setting::prefsName),
                                                             QStringLiteral("Invoice"), number);
    settings.set(setting::currentPrintJobTitle, title);
    if (m_print)
        m_print(m_pdfPath, title);
}

} // namespace keft
