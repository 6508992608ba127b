/*
 * Prints a PDF by one of three routes and wraps that in the document-printing flow. printPdfFile
 * chooses the route: a PDF file picked in the panel gets the chosen pages copied in, a native CUPS
 * queue gets the file itself with job options, and anything else gets each page rendered as an
 * image and drawn. DocumentPrinter::print first stamps the settings' footer into a copy in the
 * working folder. It then sets up the default printer on the document's paper and shows the panel
 * when asked. Finally it prints the stamped copy and logs the result, or alerts on failure.
 */
#include "app/export/documentprinter.h"

#include "app/export/printtofile.h"

#include "records/helpers/localizedstring.h"
#include "records/services/alerts.h"
#include "records/services/log.h"
#include "records/settings/userdefaults.h"
#include "render/footer/footerstamp.h"
#include "render/pdf/documentpaper.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace keft {

namespace {

// Stores the reason only when the caller passed a place for it, and answers false, so callers can
// return it directly.
bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

bool isCupsQueue(const QString &name)
{
    if (name.isEmpty())
        return false;
    // Asks the default CUPS server for the queue by name; the entry found is freed at once,
    // because only whether it exists matters.
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
    cupsFreeDests(dest ? 1 : 0, dest);
    return dest != nullptr;
}

bool printThroughCups(const QString &pdfPath, QPrinter &printer, const QString &jobTitle, QString *error)
{
    int count = 0;
    cups_option_t *options = nullptr;
    // The paper chosen, not the queue's own: a page on other paper would be scaled to it.
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    // PWG sizes are in hundredths of a millimetre, so A4 at 210 × 297 mm is looked up as 21000 ×
    // 29700; when no PWG size matches, no media option is sent and the queue's default applies.
    if (const pwg_media_t *media = pwgMediaForSize(qRound(paper.width() * 100), qRound(paper.height() * 100)))
        count = cupsAddOption("media", media->pwg, count, &options);
    // A copy count below 1 is sent as 1.
    count = cupsAddOption("copies", QByteArray::number(qMax(1, printer.copyCount())).constData(), count, &options);
    // Every range the panel took ("1-2,5"), not only the span from the first page to the last.
    if (const QPageRanges pages = chosenPages(printer); !pages.isEmpty())
        count = cupsAddOption("page-ranges", pages.toString().toUtf8().constData(), count, &options);
    if (printer.collateCopies())
        count = cupsAddOption("collate", "true", count, &options);
    // cupsPrintFile2 answers the new job's id; 0 or less means the job was refused, and CUPS's
    // last error becomes the reason.
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.printerName().toUtf8().constData(),
                                   QFile::encodeName(pdfPath).constData(), jobTitle.toUtf8().constData(), count,
                                   options);
    cupsFreeOptions(count, options);
    if (job <= 0)
        return fail(error, QString::fromUtf8(cupsLastErrorString()));
    return true;
}

} // namespace

bool drawPdfOntoPrinter(const QString &pdfPath, QPrinter &printer, const QString &jobTitle, QString *error)
{
    QPdfDocument document;
    // A file that does not load or has no pages fails before the printer is started, so no empty
    // job is begun.
    if (document.load(pdfPath) != QPdfDocument::Error::None || document.pageCount() == 0)
        return fail(error, localizedString("The document could not be read."));
    printer.setDocName(jobTitle);
    // Full page places the painter's viewport over the whole paper rather than only the printable
    // area.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(error, localizedString("The printer could not be started."));
    for (int page = 0; page < document.pageCount(); ++page) {
        // The first page is opened by begin, so newPage is called only between pages.
        if (page > 0 && !printer.newPage())
            return fail(error, localizedString("The printer stopped."));
        const QRect target = painter.viewport();
        const QSizeF points = document.pagePointSize(page);
        // The page is fitted inside the viewport with its proportions kept. For example, a 595 ×
        // 842 point page on a 4960 × 7016 pixel viewport scales by the smaller factor (7016/842),
        // giving about 4958 × 7016. It is then centred, leaving about one pixel on each side.
        const QSize size = points.scaled(target.size(), Qt::KeepAspectRatio).toSize();
        QRect placed(QPoint(), size);
        placed.moveCenter(target.center());
        painter.drawImage(placed, document.render(page, size));
    }
    // end() finishes the job; a false answer is reported as the printer having stopped.
    return painter.end() || fail(error, localizedString("The printer stopped."));
}

bool printPdfFile(const QString &pdfPath, QPrinter &printer, const QString &jobTitle, QString *error)
{
    // The PDF-file route is tried first. The CUPS route needs native output and a queue CUPS
    // knows. Everything else, including PDF output with no file name, is drawn.
    if (printsToPdfFile(printer))
        return writePdfToPrinterFile(pdfPath, printer, error);
    if (printer.outputFormat() == QPrinter::NativeFormat && isCupsQueue(printer.printerName()))
        return printThroughCups(pdfPath, printer, jobTitle, error);
    return drawPdfOntoPrinter(pdfPath, printer, jobTitle, error);
}

bool runPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printPanel"));
    return dialog.exec() == QDialog::Accepted;
}

DocumentPrinter::DocumentPrinter(const UserDefaults &settings, Alerts &alerts, Log &log, QString workingFolder)
    : m_settings(settings)
    , m_alerts(alerts)
    , m_log(log)
    , m_workingFolder(std::move(workingFolder))
    , m_panel(runPrintDialog)
{
}

// Logs the reason and shows it in a modal alert before answering Failed, so callers only act on
// the outcome.
DocumentPrinter::Outcome DocumentPrinter::failed(const QString &reason)
{
    m_log.line(QStringLiteral("Print failed: %1").arg(reason));
    m_alerts.runModal({localizedString("The document could not be printed."), reason, {QStringLiteral("OK")}});
    return Failed;
}

DocumentPrinter::Outcome DocumentPrinter::print(const QString &pdfPath, const QString &jobTitle, QWidget *parent,
                                                Panel panel)
{
    // The printed pages are the pages shown, with the footer stamped on: the same file whichever printer takes it.
    const QString stamped = QDir(m_workingFolder).filePath(QStringLiteral("Print.pdf"));
    QString error;
    if (!stampPageFooter(pdfPath, stamped, PageFooter::fromSettings(m_settings), FileMode::Private, &error))
        return failed(error);

    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // Starts from the system's default printer. If there is none, the panel can still pick one,
    // but without the panel the job stops at the null check below.
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(jobTitle);
    const QPageLayout paper = documentPageLayout(m_settings);
    printer.setPageLayout(paper);
    // A check box in the preferences, but read as the number it is stored as: only 1 shows the panel.
    if (panel == PanelAlways || m_settings.integer(setting::printBehavior) == 1) {
        // A cancelled panel answers Cancelled without any alert or log line.
        if (!m_panel(printer, parent))
            return Cancelled;
        // Qt's print panel hands back the queue's own paper in place of the one set; the pages are laid out for
        // the document's paper, which another would only scale.
        printer.setPageLayout(paper);
    } else if (defaultPrinter.isNull()) {
        return failed(localizedString("No printer is set up. Please add a printer in the system settings."));
    }
    if (!printPdfFile(stamped, printer, jobTitle, &error))
        return failed(error);
    // The printer's name is read after the panel, so the log names the printer the user chose.
    m_log.line(QStringLiteral("Printed %1 on %2").arg(jobTitle, printer.printerName()));
    return Printed;
}

} // namespace keft
