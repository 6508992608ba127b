#pragma once

#include "widgets/fittedpdfview.h"

#include <QDialog>

class QLabel;
class QPdfDocument;
class QProgressBar;
class QPushButton;

namespace keft {


// The export sheet: its heading names the kind of hand-out, its page shows the PDF that OK hands out.
class ExportSheet : public QDialog
{
    Q_OBJECT
public:
    explicit ExportSheet(QWidget *parent);

    void setExportString(const QString &text);
    QString exportString() const;
    QPdfView *pdfView() const { return m_pdfView; }
    QPushButton *okButton() const { return m_ok; }

    // Clears the page and disables OK until the PDF is there.
    void startRendering();
    // Shows the written PDF and enables OK; after a failure (empty path) OK stays disabled.
    void showPdf(const QString &path);

signals:
    void exportCommand();
    void cancelExport();

private:
    QLabel *m_heading;
    QPdfDocument *m_document;
    FittedPdfView *m_pdfView;
    QProgressBar *m_spinner;
    QPushButton *m_ok;
};

} // namespace keft
