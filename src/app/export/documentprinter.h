#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace keft {

class Alerts;
class Log;
class UserDefaults;

// Sends a PDF to a printer on the printer's paper. A PDF file chosen in the print panel gets the PDF itself (its
// chosen pages); a CUPS queue gets the file itself (vector, with the paper, copies and page range as job options);
// any other printer gets the pages drawn (drawPdfOntoPrinter). Returns whether the job was accepted; `error` says
// why not.
bool printPdfFile(const QString &pdfPath, QPrinter &printer, const QString &jobTitle, QString *error = nullptr);

// Every page of the PDF drawn at the printer's resolution, scaled to the paper with its proportions kept and
// centred both ways.
bool drawPdfOntoPrinter(const QString &pdfPath, QPrinter &printer, const QString &jobTitle, QString *error = nullptr);

// Prints a document's working PDF with the page footer of the settings on each page, on the paper and margins
// of the document's settings. The print panel is shown only when `printBehavior` is 1 (or the caller always
// asks); otherwise the job goes to the default printer at once.
class DocumentPrinter
{
public:
    enum Outcome { Printed, Cancelled, Failed };
    enum Panel { PanelAsSettingsSay, PanelAlways };
    // The print panel: lets the user choose the printer and its options; false when cancelled.
    using PrintPanel = std::function<bool(QPrinter &printer, QWidget *parent)>;

    DocumentPrinter(const UserDefaults &settings, Alerts &alerts, Log &log, QString workingFolder);

    void setPrintPanel(PrintPanel panel) { m_panel = std::move(panel); }

    // Failures are shown to the user before Failed is answered.
    Outcome print(const QString &pdfPath, const QString &jobTitle, QWidget *parent, Panel panel = PanelAsSettingsSay);

private:
    Outcome failed(const QString &reason);

    const UserDefaults &m_settings;
    Alerts &m_alerts;
    Log &m_log;
    QString m_workingFolder;
    PrintPanel m_panel;
};

// QPrintDialog over `parent`.
bool runPrintDialog(QPrinter &printer, QWidget *parent);

} // namespace keft
