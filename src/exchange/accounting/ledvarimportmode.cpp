/*
 * Runs the Ledvar import in scheduled steps. doTheNewLedvarExport selects the first design and,
 * after kStepDelay, calls exportInvoices. That step picks the invoices, asks ImportPdfs for one
 * PDF each, and writes a plist of their dictionaries with their paths. Once every PDF is written,
 * it ends the sheet, opens the callback link and terminates. Every failure goes through fail,
 * which also terminates. The scheduled lambdas capture this, so the object must outlive them.
 */
#include "exchange/accounting/ledvarimportmode.h"

#include "exchange/accounting/ledvarselection.h"
#include "records/backup/recordfiles.h"
#include "records/dictionary/recorddictionary.h"
#include "records/helpers/datefromstring.h"
#include "records/helpers/localizedstring.h"
#include "records/helpers/privatefiles.h"
#include "records/plist/xmlplist.h"
#include "records/services/applicationcontrol.h"
#include "records/session/session.h"
#include "records/store/record.h"

#include <QDir>

namespace keft {

namespace {

// The Part's pause between choosing the design and collecting the invoices, and before the error alert.
constexpr double kStepDelay = 0.36;

QDateTime dateOf(const std::optional<QString> &text)
{
    // An absent date is passed on to newLedvarArray as an invalid QDateTime.
    return text ? dateFromString(*text) : QDateTime();
}

} // namespace

LedvarImportMode::LedvarImportMode(Session &session, ImportPdfs &pdfs, ApplicationControl &application,
                                   QString workingFolder, std::function<void()> endGeneratingSheet)
    : m_session(session)
    , m_pdfs(pdfs)
    , m_application(application)
    , m_workingFolder(std::move(workingFolder))
    , m_endGeneratingSheet(std::move(endGeneratingSheet))
{
}

void LedvarImportMode::doTheNewLedvarExport(const LedvarRequest &request)
{
    const QList<Record *> &designs = m_session.designArrayController.arrangedObjects();
    // With no designs, the selection is left unchanged.
    if (!designs.isEmpty())
        m_session.designArrayController.setSelectedObjects({designs.first()});
    m_session.services().scheduler.schedule(kStepDelay, [this, request] { exportInvoices(request); });
}

void LedvarImportMode::exportInvoices(const LedvarRequest &request)
{
    Log &log = m_session.services().log;
    const QList<Record *> invoices = newLedvarArray(m_session.invoicesController.arrangedObjects(),
                                                    dateOf(request.startDate), dateOf(request.endDate),
                                                    request.kind.value_or(QString()));
    // With no matching invoices, fail runs before the working folder is made or any PDF is asked
    // for.
    if (invoices.isEmpty()) {
        fail(localizedString("Could not generate import data.\nPlease check your import settings in Ledvar."));
        return;
    }
    log.line(QStringLiteral("newLedvarArray.count: %1").arg(invoices.size()));
    privatefiles::makeFolder(m_workingFolder);
    QVariantList list;
    for (qsizetype i = 0; i < invoices.size(); ++i) {
        QVariantMap dictionary = toDictionary(*invoices[i]);
        // The running index is 1-based, so the first invoice's PDF path gets 1.
        const QString path = ledvarPdfPath(m_workingFolder, invoices[i]->text(attr::number), i + 1);
        log.line(QStringLiteral("path: %1").arg(path));
        m_pdfs.writeLedvarImportPDFForInvoice(*invoices[i], path);
        // Storing the path in each dictionary lets the list name the PDF that goes with each
        // invoice.
        dictionary.insert(QStringLiteral("path"), path);
        list.append(dictionary);
    }
    const QString listPath = QDir(m_workingFolder).filePath(kLedvarImportListName);
    QString error;
    // A callback naming a list that was never written would tell the caller the import is ready.
    if (!writeFileAtomically(listPath, plist::writeXml(list), FileMode::Private, &error)) {
        log.line(QStringLiteral("writing %1 failed: %2").arg(listPath, error));
        // fail waits until the PDFs already asked for are done, so the sheet ends only after them.
        m_pdfs.whenAllWritten([this, listPath] { fail(localizedString("The file %1 could not be written.").arg(listPath)); });
        return;
    }
    // An absent uniqueID is passed as an empty string.
    const QUrl callback = ledvarCallbackUrl(listPath, request.uniqueID.value_or(QString()));
    // The sheet ends before the link opens, and the application terminates last.
    m_pdfs.whenAllWritten([this, callback] {
        m_endGeneratingSheet();
        m_session.services().desktop.openUrl(callback);
        m_application.terminate();
    });
}

void LedvarImportMode::fail(const QString &message)
{
    // The sheet ends at once; the alert comes after kStepDelay, and terminate runs only when the
    // modal alert returns.
    m_endGeneratingSheet();
    m_session.services().scheduler.schedule(kStepDelay, [this, message] {
        m_session.services().alerts.runModal({localizedString("Error!"), message, {QStringLiteral("OK")}});
        m_application.terminate();
    });
}

} // namespace keft
