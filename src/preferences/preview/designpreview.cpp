/*
 * Renders the sample invoice through the selected design, or the first listed one, into the PDF
 * file at m_pdfPath with the PdfEngine, then loads that file into the preview parts. previewDesign
 * refuses when the library is empty and stores the selection. showPreview toggles the window and
 * starts generatePreview, whose asynchronous callback hides the progress indicator, shows or
 * reports the result and emits pdfCreated. printPreview stores a job title in the defaults and
 * passes the file to the Print callback.
 */
#include "preferences/preview/designpreview.h"

#include "preferences/designs/designlibrary.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"
#include "render/pdf/documentpaper.h"
#include "render/pdf/pdfengine.h"
#include "render/sample/sampledocument.h"
#include "widgets/closekeys.h"
#include "widgets/pdfcollectionview.h"
#include "widgets/screenfit.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPdfDocument>
#include <QProgressBar>
#include <QPushButton>

namespace keft {

DesignPreview::DesignPreview(Session &session, DesignLibrary &library, PdfEngine &engine, QString pdfPath, Print print,
                             QWidget *parent)
    : QWidget(parent, Qt::Window), m_session(session), m_library(library), m_engine(engine),
      m_pdfPath(std::move(pdfPath)), m_print(std::move(print)), m_parts(*this)
{
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(localizedString("Preview"));
    setAccessibleName(windowTitle());
    closeWithKeys(*this);
    m_parts.strip->setObjectName(QStringLiteral("pdfThumbnailView"));
    auto *printButton = new QPushButton(localizedString("Print…"), this);
    printButton->setObjectName(QStringLiteral("printPreview:"));
    printButton->setAccessibleName(printButton->text());
    // Without a Print callback the button stays hidden.
    printButton->setVisible(bool(m_print));
    connect(printButton, &QPushButton::clicked, this, &DesignPreview::printPreview);
    m_parts.layOut(*this, {printButton});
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
    // Stored before rendering so that the defaults name the design being previewed.
    m_library.storeSelection();
    showPreview();
}

void DesignPreview::showPreview()
{
    // A call while the window is open closes it instead of rendering again.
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
    m_parts.document->close();
    m_parts.strip->setObservers();
    m_parts.indicator->show();
    m_session.defaults().set(setting::isMainPreviewAction, false);
    const QList<Record *> selected = m_library.designsController.selectedObjects();
    // Without a selection the first listed design is rendered.
    const Record *design = selected.isEmpty() ? m_library.designsController.arrangedObjects().value(0) : selected.first();
    const QString folder = QFileInfo(m_pdfPath).absolutePath();
    // The folder is created and the last file removed, so the file loaded afterwards can only come
    // from this render.
    QDir().mkpath(folder);
    QFile::remove(m_pdfPath);
    const SampleDocument sample(m_session.defaults(), m_session.services().clock, QLocale().name(), folder);
    PdfJob job{sample.invoiceHTMLString(design), folder, documentPageLayout(m_session.defaults()), m_pdfPath};
    // Runs when the engine has finished. Only a written file is loaded; a failure is logged and
    // reported to the user.
    m_engine.render(std::move(job), [this](const PdfResult &result) {
        m_parts.indicator->hide();
        if (result.written()) {
            m_parts.load(m_pdfPath);
        } else {
            m_session.services().log.line(result.error);
            m_session.services().alerts.runModal({localizedString("Ooops!"),
                                                  localizedString("Something went really wrong while creating the preview."),
                                                  {localizedString("OK")}});
        }
        // Emitted in both outcomes, with whether the file was written.
        emit pdfCreated(result.written());
    });
}

void DesignPreview::closeEvent(QCloseEvent *event)
{
    // Stops the preview parts before the window closes.
    m_parts.stop();
    QWidget::closeEvent(event);
}

void DesignPreview::printPreview()
{
    UserDefaults &settings = m_session.defaults();
    // A sample with no folder is built only for its invoice number.
    const QString number =
        SampleDocument(settings, m_session.services().clock, QLocale().name(), QString()).invoiceNumberString();
    // With the name "Studio" and number "1001" the title is "Studio - Invoice - 1001".
    const QString title = QStringLiteral("%1 - %2 - %3").arg(settings.value(setting::prefsName),
                                                             QStringLiteral("Invoice"), number);
    // The title is stored even when there is no Print callback.
    settings.set(setting::currentPrintJobTitle, title);
    if (m_print)
        m_print(m_pdfPath, title);
}

} // namespace keft
