#pragma once

#include <QByteArray>
#include <QString>

namespace keft {

class Record;
class Session;
struct SavePanelRequest;

// The document file, its XML twin, the XML exports and the dump, each behind its save panel, and the import of a
// document file. Failed writes and unreadable files are shown to the user.
class DocumentFiles
{
public:
    explicit DocumentFiles(Session &session);

    // Kind 3 of the export sheet: the current document as a document file (format 0) or its XML twin (format 1).
    // True when a file was written.
    bool exportDocument(qint64 exportFormat);
    // The documents the main list shows, in its order.
    bool exportItems();
    // Every Invoice record of the store, in fetch order.
    bool exportKeftDataXML();
    bool exportAsInvoiceFile();

    // The warning, the open panel and the import; the new record is listed and selected. Null when nothing was
    // imported (cancelled, or the file did not read, which the user is told).
    Record *importInvoice();

private:
    bool saveThroughPanel(const SavePanelRequest &request, const QByteArray &bytes);
    bool write(const QString &path, const QByteArray &bytes);

    Session &m_session;
};

} // namespace keft
