/*
 * Runs the export sheet's four hand-outs of the current document. The constructor makes the
 * working-PDF writer and connects the four menu actions to open with tag 1; the preview's buttons
 * arrive with tag 0. open renders the document into the working PDF while the sheet waits. The
 * sheet's OK calls exportCommand, which dispatches on the kind that open remembered. Each hand-out
 * ends in finish, which marks an invoice sent on success and emits handedOut; the one exception is
 * a mail whose document has left the store, which only emits handedOut.
 */
#include "app/export/exportactions.h"

#include "app/export/exportsheet.h"
#include "app/export/sentmarking.h"
#include "app/mainwindow.h"
#include "app/preview/previewactions.h"
#include "exchange/mail/mailer.h"
#include "records/store/objectcontext.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"
#include "render/footer/footerstamp.h"
#include "render/html/htmlbuilder.h"
#include "render/pdf/workingpdf.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPdfView>
#include <QPushButton>

namespace keft {

namespace {

struct KindEntry
{
    ActionId action;
    const char *exportString;
};

// Indexed by Kind's value, so the entries must stay in the order Print, SavePdf, MailPdf,
// DocumentFile.
const KindEntry kKinds[] = {{ActionId::printInvoice, QT_TR_NOOP("Print Invoice")},
                            {ActionId::pdfInvoice, QT_TR_NOOP("Export Invoice As PDF File")},
                            {ActionId::emailInvoice, QT_TR_NOOP("Send PDF Invoice As Mail Attachment")},
                            {ActionId::exportInvoice, QT_TR_NOOP("Export Invoice")}};

// One file-name component: a separator in a title or number never leads into another folder.
QString fileNamePart(QString text)
{
    // A slash or any control character becomes a dash: "A/7" gives "A-7", and a tab or newline
    // gives "-"; every other character is kept.
    for (QChar &c : text)
        if (c == u'/' || c.unicode() < 0x20)
            c = u'-';
    return text;
}

// The document, if the store still holds it once the mail program has answered.
Record *stillStored(Session &session, const Record *document)
{
    // Without a context there is no store, so no document counts as still held.
    if (!session.context())
        return nullptr;
    // Only addresses are compared; the stale pointer is never dereferenced, and what is returned
    // is the record the store fetched.
    for (Record *record : session.context()->fetchAll(QStringLiteral("Invoice")))
        if (record == document)
            return record;
    return nullptr;
}

} // namespace

ExportActions::ExportActions(MainWindow &window, DocumentOutput output, Mailer &mailer, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_output(std::move(output))
    , m_mailer(mailer)
    , m_printer(m_output.session.defaults(), m_output.session.services().alerts, m_output.session.services().log,
                m_output.workingFolder)
    , m_sheet(nullptr)
{
    Session &session = m_output.session;
    m_pdf = new WorkingPdf(m_output.engine, session.defaults(), session.services().alerts, session.services().log,
                           session.pdfPath(), m_output.workingFolder, this);
    // Walks kinds 0 to 3; tag 1 makes open attach the sheet to the main window.
    for (int kind = Print; kind <= DocumentFile; ++kind)
        // The menus and the toolbar attach the sheet to the main window.
        connect(m_window.actions().action(kKinds[kind].action), &QAction::triggered, this,
                [this, kind] { open(Kind(kind), 1); });
}

QString ExportActions::exportString(Kind kind)
{
    return localizedString(kKinds[kind].exportString);
}

QString ExportActions::proposedName(const Record &document) const
{
    // With prefsName "Shop", title "Invoice" and number "17" this gives "Shop - Invoice - 17".
    return QStringLiteral("%1 - %2 - %3")
        .arg(m_output.session.defaults().value(setting::prefsName), document.text(attr::title),
             document.text(attr::number));
}

void ExportActions::open(Kind kind, int tag)
{
    Session &session = m_output.session;
    // Edits still open in the window are committed first, so the rendered document holds what the
    // user last typed.
    m_window.commitEditing();
    Record *document = session.currentInvoice();
    // No current invoice, or no usable design, opens nothing.
    if (!document || !designAvailableOrAlert(session))
        return;
    // Only printing stores a job title; exportCommand reads it back from the settings when the
    // print runs.
    if (kind == Print)
        session.defaults().set(setting::currentPrintJobTitle, proposedName(*document));
    m_kind = kind;

    // Tag 0 uses the preview window while it still exists; any other tag, or a destroyed preview,
    // uses the main window.
    QWidget *host = tag == 0 && m_previewWindow ? m_previewWindow.data() : static_cast<QWidget *>(&m_window);
    // The sheet is rebuilt only when its host changes; deleting the old sheet drops its
    // connections, so each signal stays connected once.
    if (!m_sheet || m_sheet->parentWidget() != host) {
        delete m_sheet;
        m_sheet = new ExportSheet(host);
        connect(m_sheet, &ExportSheet::exportCommand, this, &ExportActions::exportCommand);
        connect(m_sheet, &ExportSheet::cancelExport, this, &ExportActions::cancelExport);
    }
    m_sheet->setExportString(exportString(kind));
    // OK stays disabled until the callback below shows the PDF, so a hand-out can only start from
    // a finished file.
    m_sheet->startRendering();
    m_sheet->open();
    m_pdf->createPDF(invoiceHTMLString(session, m_output.builder, sheetTexts(m_window)), [this](bool written) {
        // A failed write passes an empty path, which leaves the page blank and OK disabled;
        // sheetReady is emitted in both cases.
        if (m_sheet)
            m_sheet->showPdf(written ? m_pdf->pdfPath() : QString());
        emit sheetReady();
    });
}

void ExportActions::cancelExport()
{
    if (m_sheet)
        m_sheet->hide();
}

void ExportActions::exportCommand()
{
    Session &session = m_output.session;
    m_sheet->hide();
    Record *document = session.currentInvoice();
    // With no current invoice nothing is handed out and handedOut is not emitted.
    if (!document)
        return;
    switch (m_kind) {
    case Print:
        // Only Printed counts as success; Cancelled and Failed both leave the invoice unmarked.
        finish(*document, m_printer.print(session.pdfPath(), session.defaults().value(setting::currentPrintJobTitle),
                                          &m_window) == DocumentPrinter::Printed);
        break;
    case SavePdf:
        finish(*document, savePdf(*document));
        break;
    case MailPdf:
        // Mailing calls finish itself, later, from the mailer's answer.
        mailPdf(*document);
        break;
    case DocumentFile:
        // When no document-file exporter has been set, this counts as a failed hand-out.
        finish(*document, m_documentFileExport && m_documentFileExport(*document, &m_window));
        break;
    }
}

bool ExportActions::savePdf(Record &document)
{
    Session &session = m_output.session;
    // Without a working PDF there is nothing to save: the user hears a beep and the hand-out
    // fails.
    if (!QFileInfo::exists(session.pdfPath())) {
        QApplication::beep();
        return false;
    }
    SavePanelRequest request;
    request.title = localizedString("Export As PDF File");
    request.proposedName = fileNamePart(proposedName(document)) + QStringLiteral(".pdf");
    request.allowedExtensions = {QStringLiteral("pdf")};
    const std::optional<QString> path = session.services().filePanels.askSavePath(request);
    // No path (the panel was cancelled) or an empty one fails without an alert.
    if (!path || path->isEmpty())
        return false;
    PageFooter footer = PageFooter::fromSettings(session.defaults());
    // The footer's job title is the saved file's own name.
    footer.jobTitle = QFileInfo(*path).fileName();
    QString error;
    if (stampPageFooter(session.pdfPath(), *path, footer, FileMode::UsersChoice, &error))
        return true;
    session.services().log.line(QStringLiteral("PDF not saved at %1: %2").arg(*path, error));
    session.services().alerts.runModal({localizedString("The PDF file could not be saved."), error, {QStringLiteral("OK")}});
    return false;
}

void ExportActions::mailPdf(Record &document)
{
    Session &session = m_output.session;
    if (!QFileInfo::exists(session.pdfPath())) {
        QApplication::beep();
        return finish(document, false);
    }
    PageFooter footer = PageFooter::fromSettings(session.defaults());
    footer.jobTitle = QFileInfo(session.pdfPath()).fileName();
    QString error;
    // The mail gets a stamped copy at pdfEmailPath; the working PDF itself stays unstamped.
    if (!stampPageFooter(session.pdfPath(), session.pdfEmailPath(), footer, FileMode::Private, &error)) {
        session.services().alerts.runModal({localizedString("The PDF file could not be saved."), error, {QStringLiteral("OK")}});
        return finish(document, false);
    }
    const MailMessage message = mailMessage(document, session.defaults(), session.pdfEmailPath());
    // Only the address is kept, for stillStored to compare after the mailer answers.
    const Record *mailed = &document;
    // Both deferred steps check this guard, so if the actions are destroyed first, neither the
    // scheduled hand-off nor the mailer's answer touches them.
    QPointer<ExportActions> self(this);
    session.services().scheduler.schedule(0.3, [self, message, mailed] {
        if (!self)
            return;
        self->m_mailer.handOff(message, [self, mailed](bool handedOver) {
            if (!self)
                return;
            // The document may have been removed while the mail program was open: a stored one
            // goes through finish and may be marked sent, otherwise only handedOut is emitted.
            if (Record *stored = stillStored(self->m_output.session, mailed))
                self->finish(*stored, handedOver);
            else
                emit self->handedOut(handedOver);
        });
    }, this);
}

void ExportActions::finish(Record &document, bool succeeded)
{
    // markSentAfterHandOut decides further whether this document qualifies.
    if (succeeded)
        markSentAfterHandOut(m_output.session, document);
    // The window refreshes its invoice criteria after every hand-out, whether it succeeded or not.
    m_window.changedInvoiceCriteria();
    emit handedOut(succeeded);
}

} // namespace keft
