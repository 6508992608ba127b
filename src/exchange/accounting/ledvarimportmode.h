#pragma once

#include "exchange/urlscheme/urlscheme.h"

#include <QString>

#include <functional>

namespace keft {

class ApplicationControl;
class Record;
class Session;

// Writes the PDFs of the import and says when every one asked for has been written or has failed.
class ImportPdfs
{
public:
    virtual ~ImportPdfs() = default;
    virtual void writeLedvarImportPDFForInvoice(Record &invoice, const QString &path) = 0;
    virtual void whenAllWritten(std::function<void()> done) = 0;
};

// The accounting application's import: the invoices of a range and kind as PDFs and a list file in the working
// folder, answered with a "ledvar" link, after which Keft quits.
class LedvarImportMode
{
public:
    // `endGeneratingSheet` stops the spinner, orders the generating sheet out and closes every window.
    LedvarImportMode(Session &session, ImportPdfs &pdfs, ApplicationControl &application, QString workingFolder,
                     std::function<void()> endGeneratingSheet);

    void doTheNewLedvarExport(const LedvarRequest &request);

private:
    void exportInvoices(const LedvarRequest &request);
    void fail(const QString &message);

    Session &m_session;
    ImportPdfs &m_pdfs;
    ApplicationControl &m_application;
    QString m_workingFolder;
    std::function<void()> m_endGeneratingSheet;
};

inline const QString kLedvarImportListName = QStringLiteral("LedvarImport.plist");

} // namespace keft
