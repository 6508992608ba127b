#pragma once

#include "render/html/htmlbuilder.h"

#include <QObject>
#include <QString>

#include <memory>

namespace keft {

class EvoiceSheets;
class ExportActions;
class MainWindow;
class PdfEngine;
class PreviewActions;
class Session;
class XdgEmailMailer;

// Everything that puts the current document in front of the user or hands it out, plugged into the main window:
// the preview with its strip, the design sheet, the reminder and slip renderings, the export sheet with printing
// and mail, and the e-invoice sheets. One per main window.
class DocumentOutputs : public QObject
{
    Q_OBJECT
public:
    // `workingFolder` is the private folder of the working files (the session's pdfPath lies in it).
    DocumentOutputs(MainWindow &window, Session &session, PdfEngine &engine, QString workingFolder,
                    QObject *parent = nullptr);
    ~DocumentOutputs() override;

    PreviewActions &preview() { return *m_preview; }
    ExportActions &exports() { return *m_exports; }
    EvoiceSheets &evoice() { return *m_evoice; }
    XdgEmailMailer &mailer() { return *m_mailer; }

private:
    HtmlBuilder m_builder;
    std::unique_ptr<XdgEmailMailer> m_mailer;
    std::unique_ptr<PreviewActions> m_preview;
    std::unique_ptr<ExportActions> m_exports;
    std::unique_ptr<EvoiceSheets> m_evoice;
};

} // namespace keft
