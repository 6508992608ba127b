/*
 * Connects the document exchange formats to the user. Each export builds its bytes, asks the file
 * panel for a path and writes there; the import warns, asks for a file, reads it and inserts it
 * into the store. saveThroughPanel and write are the shared tail of the exports: a cancelled panel
 * just returns false, while a failed write is logged and shown. The operations that touch the
 * store return early when the session has no context.
 */
#include "exchange/documentfiles/documentfiles.h"

#include "exchange/documentfiles/documentfilecodec.h"
#include "records/helpers/exportfile.h"
#include "records/backup/recordfiles.h"
#include "records/dictionary/recorddictionary.h"
#include "records/helpers/localizedstring.h"
#include "records/plist/xmlplist.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"
#include "records/store/schema.h"

namespace keft {

namespace {

const QString kKeft = QStringLiteral("keft");
const QString kXml = QStringLiteral("xml");

SavePanelRequest savePanel(const char *title, const QString &extension, const QString &proposedName)
{
    // The title is localized here, so callers pass it marked with QT_TR_NOOP.
    return {localizedString(title), proposedName, {extension}, {}};
}

} // namespace

DocumentFiles::DocumentFiles(Session &session) : m_session(session) {}

bool DocumentFiles::exportDocument(qint64 exportFormat)
{
    const Record *document = m_session.currentInvoice();
    // Formats other than 0 and 1, or no current document, write nothing and open no panel.
    if (!document || (exportFormat != 0 && exportFormat != 1))
        return false;
    const QVariantMap dictionary = toDictionary(*document);
    // Example of the proposed name: owner name "Shop", title "Web" and number "17" give "Shop -
    // Web - 17".
    const QString name = QStringLiteral("%1 - %2 - %3")
                             .arg(m_session.defaults().value(setting::prefsName),
                                  document->text(attr::title), document->text(attr::number));
    // Format 0 wraps the dictionary as a document file, and format 1 writes the same dictionary as
    // plain XML.
    if (exportFormat == 0)
        return saveThroughPanel(savePanel(QT_TR_NOOP("Export As Keft Document"), kKeft, localizedString(name)),
                                documentFileBytes(dictionary));
    return saveThroughPanel(savePanel(QT_TR_NOOP("Export As XML Document"), kXml, localizedString(name)),
                            plist::writeXml(dictionary));
}

bool DocumentFiles::exportItems()
{
    const QByteArray bytes = recordListXml(m_session.invoicesController.arrangedObjects());
    // No name is proposed, so the user must type one.
    return saveThroughPanel(savePanel(QT_TR_NOOP("Export Keft Database As XML"), kXml, QString()), bytes);
}

bool DocumentFiles::exportKeftDataXML()
{
    ObjectContext *context = m_session.context();
    // Without an open store nothing is exported and no panel appears.
    if (!context)
        return false;
    const QByteArray bytes = recordListXml(context->fetchAll(entity::Invoice));
    return saveThroughPanel(
        savePanel(QT_TR_NOOP("Export Keft Database As XML"), kXml, localizedString("Keft Database")), bytes);
}

bool DocumentFiles::exportAsInvoiceFile()
{
    ObjectContext *context = m_session.context();
    if (!context)
        return false;
    // Pending changes are saved before the panel opens. The dump itself is built from the context
    // only after a path is chosen.
    m_session.saveContext();
    const auto path = m_session.services().filePanels.askSavePath(
        savePanel(QT_TR_NOOP("Export As Invoices Dump"), QStringLiteral("invdump"), localizedString("Invoices Dump")));
    return path && write(*path, invoicesDumpBytes(*context));
}

Record *DocumentFiles::importInvoice()
{
    ObjectContext *context = m_session.context();
    Services services = m_session.services();
    if (!context)
        return nullptr;
    const int answer = services.alerts.runModal(
        {localizedString("Warning!"),
         localizedString("The integrity of your data is your responsibility, and yours alone. Keft is just a stupid "
                         "App and by design it can't know or care about duplicate invoices, messed up numbers, or if "
                         "you're having a bad hair day. So please, do yourself a favor and check what you are doing "
                         "here. Do you still want to import the invoice?"),
         {localizedString("Import\u2026"), localizedString("Cancel")}});
    // Only the first button, Import, continues. Cancel or closing the alert imports nothing.
    if (answer != DefaultButton)
        return nullptr;
    const auto path = services.filePanels.askOpenPath({localizedString("Import Keft Document"), {kKeft}, false, {}});
    if (!path)
        return nullptr;

    QByteArray bytes;
    QString error;
    Record *record = nullptr;
    // A read failure leaves the record null, so one branch reports both an unreadable file and a
    // refused import, with the reason going to the log.
    if (readBackupFile(*path, &bytes, &error))
        record = importDocumentFile(bytes, *context, &error);
    if (!record) {
        services.log.line(QStringLiteral("import of %1 refused: %2").arg(*path, error));
        services.alerts.runModal({localizedString("Error!"),
                                  localizedString("The file %1 is unreadable: it is no Keft document.").arg(*path),
                                  {localizedString("OK")}});
        return nullptr;
    }
    // The list is rearranged so that it holds the new record before it is selected. The context is
    // then saved so the import persists.
    m_session.invoicesController.rearrange();
    m_session.invoicesController.setSelectedObjects({record});
    m_session.saveContext();
    return record;
}

bool DocumentFiles::saveThroughPanel(const SavePanelRequest &request, const QByteArray &bytes)
{
    const auto path = m_session.services().filePanels.askSavePath(request);
    // A cancelled panel returns false silently; only a failed write is reported.
    return path && write(*path, bytes);
}

bool DocumentFiles::write(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (writeExportFile(path, bytes, FileMode::UsersChoice, &error))
        return true;
    // The detailed reason goes only to the log, and the alert names just the path.
    m_session.services().log.line(QStringLiteral("writing %1 failed: %2").arg(path, error));
    m_session.services().alerts.runModal(
        {localizedString("Error!"), localizedString("The file %1 could not be written.").arg(path), {localizedString("OK")}});
    return false;
}

} // namespace keft
