#pragma once

#include "widgets/pdfpreviewparts.h"

#include <QWidget>

#include <functional>

class QPdfDocument;
class QProgressBar;

namespace keft {

class DesignLibrary;
class FittedPdfView;
class PdfEngine;
class Session;
class ZKPDFCollectionView;

// The preview of the selected design: the sample document rendered through it into the working PDF file and shown
// page by page in a small window of its own, with the document preview's page view and thumbnail strip, from which
// it prints with the page footer. The Design pane's "previewDesign:" calls previewDesign().
class DesignPreview : public QWidget {
    Q_OBJECT
public:
    // Prints the preview's PDF file with the page footer under the job title, as the application prints documents:
    // after its print panel, on the preview's paper. Without it the preview offers no print.
    using Print = std::function<void(const QString &pdfPath, const QString &jobTitle)>;

    DesignPreview(Session &session, DesignLibrary &library, PdfEngine &engine, QString pdfPath, Print print = {},
                  QWidget *parent = nullptr);

    // Says so when there is no design; otherwise stores the selection and shows or closes the preview.
    void previewDesign();
    void showPreview();
    void printPreview();

    QString pdfPath() const { return m_pdfPath; }
    QPdfDocument *document() const { return m_parts.document; }
    FittedPdfView *pdfView() const { return m_parts.pdfView; }
    ZKPDFCollectionView *strip() const { return m_parts.strip; }
    QProgressBar *indicator() const { return m_parts.indicator; }

signals:
    // The PDF creation has ended: the file was written and is shown, or the failure was reported.
    void pdfCreated(bool written);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void generatePreview();

    Session &m_session;
    DesignLibrary &m_library;
    PdfEngine &m_engine;
    QString m_pdfPath;
    Print m_print;
    PdfPreviewParts m_parts;
};

} // namespace keft
