#pragma once

#include "exchange/accounting/ledvarimportmode.h"

namespace keft {

class AccountingPdfWriter;

// The import's PDFs through the rendering engine's accounting writer.
class AccountingImportPdfs final : public ImportPdfs
{
public:
    explicit AccountingImportPdfs(AccountingPdfWriter &writer) : m_writer(writer) {}
    void writeLedvarImportPDFForInvoice(Record &invoice, const QString &path) override;
    void whenAllWritten(std::function<void()> done) override;

private:
    AccountingPdfWriter &m_writer;
};

} // namespace keft
