/*
 * Drives the send-to sheet for the Ledvar and Brimsell accounting applications. sendToLedvar seeds
 * the date range from the listed invoices, and doTheFilter picks invoices by the range and kind
 * kept in the user settings. closeLedvarSheet writes the chosen invoices as an XML property list
 * into the working folder and asks the desktop to open it. The selection and the Brimsell flag are
 * shared state, so sendToLedvar must run before closeLedvarSheet for the file's name and content
 * to match the chosen application. Errors reach the user through modal alerts.
 */
#include "exchange/accounting/ledvarsendto.h"

#include "exchange/accounting/ledvarselection.h"
#include "records/backup/recordfiles.h"
#include "records/dictionary/recorddictionary.h"
#include "records/helpers/localizedstring.h"
#include "records/helpers/privatefiles.h"
#include "records/plist/xmlplist.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/documentkind.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

namespace keft {

namespace {

// One item standing for the whole invoice: its figures, each key present when the invoice has the value.
QVariantMap summaryItem(const Record &invoice)
{
    // Each summary key is paired with the record attribute it is read from. An unset attribute is
    // left out rather than written empty.
    static const std::pair<const char *, const QString &> keys[] = {
        {"amount", attr::amount},           {"title", attr::number},           {"paidDate", attr::paid},
        {"sentDate", attr::sent},           {"dateDate", attr::date},          {"subAmount", attr::subAmount},
        {"tax1Amount", attr::tax1Amount},   {"tax1Percent", attr::tax1Percent}, {"tax2Amount", attr::tax2Amount},
        {"tax2Percent", attr::tax2Percent}, {"tax3Amount", attr::tax3Amount},  {"tax3Percent", attr::tax3Percent},
    };
    QVariantMap summary;
    for (const auto &[key, attribute] : keys)
        if (invoice.isSet(attribute))
            summary.insert(QLatin1String(key), invoice.value(attribute));
    const QList<Record *> items = invoice.relatedSet(relation::items);
    // A tax flag is true when at least one of the invoice's items has it set, so the single
    // summary item carries every tax any line applied.
    for (const QString &tax : attr::isTaxApplied)
        summary.insert(tax, std::any_of(items.cbegin(), items.cend(), [&tax](const Record *item) { return item->flag(tax); }));
    return summary;
}

void showError(Session &session, const char *message)
{
    // The message arrives untranslated and is localized here, which is why callers mark it with
    // QT_TR_NOOP.
    session.services().alerts.runModal({localizedString("Error!"), localizedString(message), {QStringLiteral("OK")}});
}

} // namespace

LedvarSendTo::LedvarSendTo(Session &session, QString workingFolder)
    : m_session(session), m_workingFolder(std::move(workingFolder))
{
}

SendToTarget LedvarSendTo::sendToLedvar(qint64 tag)
{
    QList<Record *> invoices;
    // Only the invoice documents of the main list count toward the range, taken in the list's
    // current order.
    for (Record *record : m_session.invoicesController.arrangedObjects())
        if (isInvoice(documentKind(*record)))
            invoices.append(record);
    m_selection = invoices;
    // With no invoices the stored range is left as it was, so the filter then runs on the previous
    // range.
    if (!invoices.isEmpty()) {
        UserDefaults &defaults = m_session.defaults();
        // The last listed invoice's date becomes the begin and the first's becomes the end.
        // doTheFilter reads only the settings, so the range must be stored before it runs.
        defaults.setObject(setting::prefsLedvarExportBeginDate, invoices.last()->value(attr::date));
        defaults.setObject(setting::prefsLedvarExportEndDate, invoices.first()->value(attr::date));
    }
    doTheFilter();
    // The flag is recorded here because sendToFilePath reads it to choose the file's extension.
    m_toBrimsell = tag != 0;
    if (tag != 0)
        return {QStringLiteral("BrimsellPROIcon"), localizedString("Send Invoices To Brimsell"),
                QStringLiteral("https://www.brimsell.de")};
    return {QStringLiteral("LedvarIcon"), localizedString("Send Invoices To Ledvar"), QStringLiteral("https://www.ledvar.de")};
}

void LedvarSendTo::doTheFilter()
{
    UserDefaults &defaults = m_session.defaults();
    // Unlike newLedvarArray, the stored times are compared exactly as they are, with no widening
    // to whole days. The kind is the stored number, not a name.
    const QDateTime begin = defaults.value(setting::prefsLedvarExportBeginDate);
    const QDateTime end = defaults.value(setting::prefsLedvarExportEndDate);
    const std::optional<InvoicePredicate> matches = ledvarKindPredicate(defaults.value(setting::prefsLedvarExportKind));
    QList<Record *> invoices;
    if (matches && begin.isValid() && end.isValid())
        for (Record *record : m_session.invoicesController.arrangedObjects()) {
            const QDateTime date = record->date(attr::date);
            if (date.isValid() && date >= begin && date <= end && (*matches)(*record))
                invoices.append(record);
        }
    m_selection = invoices;
    // The count is stored in the settings next to the range it was computed from.
    defaults.set(setting::prefsLedvarExportCount, qint64(invoices.size()));
}

QString LedvarSendTo::sendToFilePath() const
{
    // Both names share one stem, so only the extension tells the desktop which application should
    // open the file.
    return QDir(m_workingFolder).filePath(m_toBrimsell ? QStringLiteral("brimsellExport.brimskeft")
                                                      : QStringLiteral("brimsellExport.ldvkeft"));
}

void LedvarSendTo::closeLedvarSheet()
{
    // Items kind 0 replaces each invoice's item list with one summary item. Any other value keeps
    // the full items that toDictionary wrote.
    const bool summaries = m_session.defaults().value(setting::prefsLedvarExportItemsKind) == 0;
    QVariantList list;
    for (const Record *invoice : m_selection) {
        QVariantMap dictionary = toDictionary(*invoice);
        if (summaries)
            dictionary.insert(relation::items, QVariantList{summaryItem(*invoice)});
        list.append(dictionary);
    }
    const QString path = sendToFilePath();
    QString error;
    // The folder is created first. The write is atomic, so a failed write leaves any earlier file
    // whole.
    if (!privatefiles::makeFolder(m_workingFolder)
        || !writeFileAtomically(path, plist::writeXml(list), FileMode::Private, &error)) {
        m_session.services().log.line(QStringLiteral("writing %1 failed: %2").arg(path, error));
        // An older file at the path would go out in place of this one.
        showError(m_session, QT_TR_NOOP("Could not write Ledvar/Brimsell export data."));
        return;
    }
    // Opening the file by URL hands it to whichever application claims its extension. A false
    // result means none took it.
    if (!m_session.services().desktop.openUrl(QUrl::fromLocalFile(path)))
        showError(m_session,
                  QT_TR_NOOP("Ledvar/Brimsell export file couldn't be opened. Please ensure that Ledvar or Brimsell "
                             "is installed on your Mac and running."));
}

void LedvarSendTo::newLedvarImportHint()
{
    // The hint only informs: nothing is written or opened.
    m_session.services().alerts.runModal(
        {localizedString("Hint!"),
         localizedString("'Send To' is obsolete. Please directly import invoices from within Ledvar.\n\nLedvar > Menü > "
                         "Ablage > Posten aus anderen Programmen importieren \u2026"),
         {QStringLiteral("OK")}});
}

} // namespace keft
