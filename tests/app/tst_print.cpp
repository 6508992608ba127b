#include "previewfixture.h"

#include "app/export/documentprinter.h"
#include "preferences/designs/designlibrary.h"
#include "preferences/preview/designpreview.h"
#include "records/settings/userdefaults.h"

#include <QDateTime>
#include <QDirIterator>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QPainter>
#include <QTimer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>

#include <pwd.h>
#include <unistd.h>

using namespace keft;
using namespace keft::test;

namespace {

const QString kQueue = QStringLiteral("KeftTestPDF");

QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

// The text of a PDF file as poppler's pdftotext reads it, pages ended by a form feed.
QString readByPdftotext(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

bool schedulerRuns()
{
    return run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QLatin1String("scheduler is running"));
}

// A running CUPS scheduler with a CUPS-PDF queue, or the reason there is none.
QString prepareQueue()
{
    if (!schedulerRuns()) {
        if (geteuid() != 0)
            return QStringLiteral("no CUPS scheduler is reachable and only root may start one");
        run(QStringLiteral("/usr/sbin/cupsd"), {});
        if (!QTest::qWaitFor(schedulerRuns, 20000))
            return QStringLiteral("cupsd did not start");
    }
    int code = 0;
    const QString models = run(QStringLiteral("lpinfo"), {QStringLiteral("-m")});
    QString model;
    for (const QString &line : models.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("CUPS-PDF_noopt")))
            model = line.section(QLatin1Char(' '), 0, 0);
    if (model.isEmpty())
        return QStringLiteral("the CUPS-PDF driver (printer-driver-cups-pdf) is not installed");
    const QString output = run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kQueue, QStringLiteral("-E"),
                                                           QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                                                           QStringLiteral("-m"), model},
                               &code);
    return code == 0 ? QString() : QStringLiteral("lpadmin could not add the queue: ") + output;
}

// CUPS-PDF writes into the requesting user's ~/PDF (by the password database, not $HOME), or the anonymous folder.
QString findOutput(const QString &token)
{
    QStringList folders{QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")};
    if (const passwd *user = getpwuid(geteuid()))
        folders.prepend(QString::fromLocal8Bit(user->pw_dir) + QStringLiteral("/PDF"));
    for (const QString &folder : folders)
        for (QDirIterator it(folder, {QStringLiteral("*.pdf")}, QDir::Files); it.hasNext();) {
            const QString path = it.next();
            if (QFileInfo(path).fileName().contains(token))
                return path;
        }
    return {};
}

// The share of pixels that differ clearly between the two renderings of a page (at 144 dpi), leaving out a band
// of that many points at the bottom.
double differingShare(QPdfDocument &a, QPdfDocument &b, int page, int bottomLeftOut = 0)
{
    const QSize size = (a.pagePointSize(page) * 2).toSize();
    const QImage first = a.render(page, size).convertToFormat(QImage::Format_Grayscale8);
    const QImage second = b.render(page, size).convertToFormat(QImage::Format_Grayscale8);
    qint64 differing = 0;
    for (int y = 0; y < size.height() - 2 * bottomLeftOut; ++y) {
        const uchar *p = first.constScanLine(y);
        const uchar *q = second.constScanLine(y);
        for (int x = 0; x < size.width(); ++x)
            differing += qAbs(int(p[x]) - int(q[x])) > 96;
    }
    return double(differing) / (qint64(size.width()) * (size.height() - 2 * bottomLeftOut));
}

// Dark pixels in the bottom 60 points of a page rendered at 144 dpi.
int footerInk(QPdfDocument &document, int page)
{
    const QSize size = (document.pagePointSize(page) * 2).toSize();
    const QImage image = document.render(page, size).convertToFormat(QImage::Format_Grayscale8);
    int ink = 0;
    for (int y = size.height() - 120; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            ink += image.constScanLine(y)[x] < 128;
    return ink;
}

} // namespace

class PrintTest : public QObject
{
    Q_OBJECT

private slots:
    // A three-page invoice printed through the dialog's OK road to a real CUPS queue comes out with its text and
    // a "Page k of 3" footer on every page.
    void printsToACupsQueueWithTheFooter()
    {
        const QString unavailable = prepareQueue();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(QStringLiteral("CUPS printing not tested: ") + unavailable));

        PreviewFixture f;
        f.design(QStringLiteral("A"), {"first page", "second page", "third page"});
        const QString token = QStringLiteral("PrintTest%1").arg(QDateTime::currentMSecsSinceEpoch());
        Record *document = f.document(1, 0, true, {{"title", token}, {"number", "7"}});
        f.defaults.setValue(QStringLiteral("prefsName"), QStringLiteral("Keft"));
        f.defaults.setValue(QStringLiteral("tempPrintNumbers"), true);
        f.defaults.setValue(QStringLiteral("locPageOf"), QStringLiteral("Page %ld of %ld"));
        f.defaults.setValue(QStringLiteral("printBehavior"), 1);
        f.defaults.setValue(QStringLiteral("markInvoiceAsSent"), true);
        f.defaults.setValue(QStringLiteral("tempPaperSize"), 2); // A4, the paper of the CUPS-PDF queue
        int panels = 0;
        f.exports().printer().setPrintPanel([&](QPrinter &printer, QWidget *) {
            ++panels;
            printer.setPrinterName(kQueue); // what choosing the queue in the dialog does
            return true;
        });
        QSignalSpy handedOut(&f.exports(), &ExportActions::handedOut);
        f.trigger("printInvoice:");
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        QTest::mouseClick(f.exports().sheet()->okButton(), Qt::LeftButton);
        QCOMPARE(panels, 1);
        QCOMPARE(handedOut.size(), 1);
        QCOMPARE(handedOut[0][0].toBool(), true);
        QVERIFY2(f.alerts.shown().empty(), qPrintable(f.alertMessages().join(u'\n')));
        QCOMPARE(document->integer(QStringLiteral("status")), 1);

        QString output;
        QVERIFY2(QTest::qWaitFor([&] { return !(output = findOutput(token)).isEmpty(); }, 90000),
                 "CUPS-PDF wrote no file for the job");
        QTest::qWait(500); // the file is complete once CUPS-PDF has closed it
        // The file sent is the shown PDF with the footers stamped on.
        const QString sent = f.workingFolder + QStringLiteral("/Print.pdf");
        const QStringList pages = pdfText(sent).split(QLatin1Char('\f'));
        QCOMPARE(pages.size(), 3);
        const char *texts[] = {"first page", "second page", "third page"};
        for (int page = 0; page < 3; ++page) {
            QVERIFY2(pages[page].contains(QLatin1String(texts[page])), qPrintable(pages[page]));
            QVERIFY2(pages[page].contains(QStringLiteral("Page %1 of 3").arg(page + 1)), qPrintable(pages[page]));
        }
        // CUPS-PDF writes the text anew through Ghostscript, in fonts whose text cannot be read back: its pages
        // must look like the pages sent, footers included.
        QPdfDocument printed, original;
        QCOMPARE(printed.load(output), QPdfDocument::Error::None);
        QCOMPARE(original.load(sent), QPdfDocument::Error::None);
        QCOMPARE(printed.pageCount(), 3);
        for (int page = 0; page < 3; ++page) {
            QCOMPARE(printed.pagePointSize(page).toSize(), original.pagePointSize(page).toSize());
            const double share = differingShare(printed, original, page);
            QVERIFY2(share < 0.004, qPrintable(QStringLiteral("page %1 differs in %2 of its pixels").arg(page + 1).arg(share)));
            // The document leaves the bottom 60 points empty: ink there is the footer.
            QVERIFY2(footerInk(printed, page) > 40, "no footer on the printed page");
        }
        QFile::remove(output);
    }

    // The design preview prints as documents do: after the print panel, whatever `printBehavior` says, the
    // preview's pages with the footer, on the preview's paper (US Letter here, where the queue's own is A4).
    void designPreviewPrintsItsPagesOnItsPaper()
    {
        const QString unavailable = prepareQueue();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(QStringLiteral("CUPS printing not tested: ") + unavailable));

        PreviewFixture f;
        f.design(QStringLiteral("A"), {"a design shown on letter paper"});
        const QString token = QStringLiteral("DesignPrint%1").arg(QDateTime::currentMSecsSinceEpoch());
        f.defaults.setValue(QStringLiteral("prefsName"), token);
        f.defaults.setValue(QStringLiteral("tempPrintNumbers"), true);
        f.defaults.setValue(QStringLiteral("locPageOf"), QStringLiteral("Page %ld of %ld"));
        f.defaults.setValue(QStringLiteral("printBehavior"), 0);
        f.defaults.setValue(QStringLiteral("tempPaperSize"), 0);
        DesignLibrary library(f.session);
        library.designsController.setSelectionIndex(0);
        int panels = 0;
        DocumentPrinter printer(f.defaults, f.alerts, f.log, f.workingFolder);
        // The real panel, on the queue, answered with its Print button: it shows the queue's own paper.
        printer.setPrintPanel([&](QPrinter &chosen, QWidget *parent) {
            ++panels;
            chosen.setPrinterName(kQueue);
            QTimer::singleShot(500, [] {
                if (auto *panel = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    panel->accept();
            });
            return runPrintDialog(chosen, parent);
        });
        DesignPreview preview(f.session, library, f.engine, f.dir.filePath(QStringLiteral("DesignPreview.pdf")),
                              [&](const QString &pdfPath, const QString &jobTitle) {
                                  printer.print(pdfPath, jobTitle, nullptr, DocumentPrinter::PanelAlways);
                              });
        QSignalSpy created(&preview, &DesignPreview::pdfCreated);
        preview.previewDesign();
        QVERIFY(created.wait(60000));
        QCOMPARE(created.first().first().toBool(), true);
        QCOMPARE(preview.document()->pagePointSize(0).toSize(), QSize(612, 792));
        preview.printPreview();
        QCOMPARE(panels, 1);
        QVERIFY2(f.alerts.shown().empty(), qPrintable(f.alertMessages().join(u'\n')));

        QString output;
        QVERIFY2(QTest::qWaitFor([&] { return !(output = findOutput(token)).isEmpty(); }, 90000),
                 "CUPS-PDF wrote no file for the job");
        QTest::qWait(500);
        QPdfDocument printed;
        QCOMPARE(printed.load(output), QPdfDocument::Error::None);
        QCOMPARE(printed.pageCount(), preview.document()->pageCount());
        for (int page = 0; page < printed.pageCount(); ++page) {
            QCOMPARE(printed.pagePointSize(page).toSize(), QSize(612, 792));
            // Above the bottom margin the printed page is the page the preview shows; in the margin, the footer.
            const double share = differingShare(printed, *preview.document(), page, 60);
            QVERIFY2(share < 0.004, qPrintable(QStringLiteral("page %1 differs in %2 of its pixels").arg(page + 1).arg(share)));
            QVERIFY2(footerInk(printed, page) > 40, "no footer on the printed page");
        }
        if (const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR"); !folder.isEmpty())
            printed.render(0, QSize(612, 792)).save(folder + QStringLiteral("/design_preview_printed.png"));
        QFile::remove(output);
    }

    // "Print to File (PDF)" in the print panel gets the document's own PDF with the footer stamped on, its text as
    // text, and only the pages the panel chose; the real panel hands a PDF file back as chosen.
    void printToAPdfFileKeepsTheText_data()
    {
        QTest::addColumn<bool>("realPanel");
        QTest::addColumn<QString>("ranges"); // empty: all pages
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("all pages") << true << QString() << QList<int>{1, 2, 3};
        QTest::newRow("pages 2 to 3") << true << QStringLiteral("2-3") << QList<int>{2, 3};
        // Several ranges as the panel's page list hands them back (Qt 6.4's panel refuses its list for a file).
        QTest::newRow("pages 1 and 3") << false << QStringLiteral("1,3") << QList<int>{1, 3};
    }
    void printToAPdfFileKeepsTheText()
    {
        QFETCH(bool, realPanel);
        QFETCH(QString, ranges);
        QFETCH(QList<int>, pages);
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"first page", "second page", "third page"});
        Record *document = f.document(1, 0, true, {{"title", "Filed"}, {"number", "8"}});
        f.defaults.setValue(QStringLiteral("tempPrintNumbers"), true);
        f.defaults.setValue(QStringLiteral("locPageOf"), QStringLiteral("Page %ld of %ld"));
        f.defaults.setValue(QStringLiteral("printBehavior"), 1);
        f.defaults.setValue(QStringLiteral("markInvoiceAsSent"), true);
        const QString output = f.dir.filePath(QStringLiteral("chosen file.pdf"));
        const QPageRanges chosen = QPageRanges::fromString(ranges);
        f.exports().printer().setPrintPanel([&](QPrinter &printer, QWidget *parent) {
            if (!realPanel) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(output);
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(chosen);
                return true;
            }
            // The real panel, answered as a user answers it: "Print to File (PDF)", the file and the pages.
            QTimer::singleShot(500, [&] {
                auto *panel = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                QVERIFY(panel);
                auto *printers = panel->findChild<QComboBox *>(QStringLiteral("printers"));
                QVERIFY(printers);
                printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
                panel->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(output);
                if (!chosen.isEmpty()) {
                    panel->findChild<QRadioButton *>(QStringLiteral("printRange"))->setChecked(true);
                    panel->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(chosen.firstPage());
                    panel->findChild<QSpinBox *>(QStringLiteral("to"))->setValue(chosen.lastPage());
                }
                panel->accept();
            });
            return runPrintDialog(printer, parent);
        });
        QSignalSpy handedOut(&f.exports(), &ExportActions::handedOut);
        f.trigger("printInvoice:");
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        QTest::mouseClick(f.exports().sheet()->okButton(), Qt::LeftButton);
        QCOMPARE(handedOut.size(), 1);
        QCOMPARE(handedOut[0][0].toBool(), true);
        QVERIFY2(f.alerts.shown().empty(), qPrintable(f.alertMessages().join(u'\n')));
        QCOMPARE(document->integer(QStringLiteral("status")), 1);

        QStringList texts = readByPdftotext(output).split(QLatin1Char('\f'));
        texts.removeAll(QString()); // after the last page
        QCOMPARE(texts.size(), pages.size());
        const char *written[] = {"first page", "second page", "third page"};
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(texts[i].contains(QLatin1String(written[pages[i] - 1])), qPrintable(texts[i]));
            QVERIFY2(texts[i].contains(QStringLiteral("Page %1 of 3").arg(pages[i])), qPrintable(texts[i]));
        }
        QPdfDocument shown, filed;
        QCOMPARE(shown.load(f.workingFolder + QStringLiteral("/Invoice.pdf")), QPdfDocument::Error::None);
        QCOMPARE(filed.load(output), QPdfDocument::Error::None);
        QCOMPARE(filed.pagePointSize(0), shown.pagePointSize(0));
    }

    // Pages the document does not have are refused and shown, not written as an empty file.
    void printToAPdfFileOutsideThePages()
    {
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"only page"});
        f.document(1, 0);
        f.defaults.setValue(QStringLiteral("printBehavior"), 1);
        const QString output = f.dir.filePath(QStringLiteral("nothing.pdf"));
        f.exports().printer().setPrintPanel([&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(QPageRanges::fromString(QStringLiteral("4-5")));
            return true;
        });
        f.trigger("printInvoice:");
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        QTest::mouseClick(f.exports().sheet()->okButton(), Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(output));
        QCOMPARE(f.alertMessages().size(), 1);
        QVERIFY2(f.alertMessages().constFirst().contains(QLatin1String("The pages chosen are not in the document.")),
                 qPrintable(f.alertMessages().constFirst()));
    }

    // A printer that is not a CUPS queue gets each page drawn whole, its proportions kept, centred on the paper.
    void otherPrintersGetThePagesCentred()
    {
        QTemporaryDir dir;
        const QString letter = dir.filePath(QStringLiteral("letter.pdf"));
        {
            QPdfWriter writer(letter);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
            writer.setResolution(72);
            QPainter painter(&writer);
            painter.fillRect(QRect(0, 0, 612, 792), Qt::black);
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        const QString output = dir.filePath(QStringLiteral("drawn.pdf"));
        printer.setOutputFileName(output);
        QString error;
        QVERIFY2(drawPdfOntoPrinter(letter, printer, QStringLiteral("Job"), &error), qPrintable(error));
        QPdfDocument drawn;
        QCOMPARE(drawn.load(output), QPdfDocument::Error::None);
        const QSize size = drawn.pagePointSize(0).toSize();
        QCOMPARE(size, QSize(595, 842));
        QImage image(size, QImage::Format_Grayscale8);  // on white paper: what the page leaves unpainted is clear
        image.fill(Qt::white);
        QPainter(&image).drawImage(0, 0, drawn.render(0, size));
        QRect inked;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.constScanLine(y)[x] < 128)
                    inked |= QRect(x, y, 1, 1);
        // Letter's proportions scaled to A4's width: 595 × 770, with equal paper above and below.
        QVERIFY2(qAbs(inked.width() - 595) <= 2 && qAbs(inked.height() - 770) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(inked.width()).arg(inked.height())));
        QVERIFY2(qAbs(inked.top() - (size.height() - 1 - inked.bottom())) <= 2,
                 qPrintable(QStringLiteral("%1 above, %2 below").arg(inked.top()).arg(size.height() - 1 - inked.bottom())));
    }

    // A printer that is not a CUPS queue gets the pages drawn onto it, one printed page per PDF page.
    void otherPrintersGetThePagesDrawn()
    {
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"one", "two", "three"});
        f.document(1, 0);
        f.trigger("showPreview:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString output = f.dir.filePath(QStringLiteral("drawn.pdf"));
        printer.setOutputFileName(output);
        QString error;
        QVERIFY2(drawPdfOntoPrinter(f.workingFolder + QStringLiteral("/Preview.pdf"), printer, QStringLiteral("Job"),
                                    &error),
                 qPrintable(error));
        QPdfDocument drawn;
        QCOMPARE(drawn.load(output), QPdfDocument::Error::None);
        QCOMPARE(drawn.pageCount(), 3);
    }

    void panelOnlyWithPrintBehaviorOne()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this computer has a default printer, which the print without panel would use");
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"one"});
        f.document(1, 0);
        f.defaults.setValue(QStringLiteral("printBehavior"), 0);
        int panels = 0;
        f.exports().printer().setPrintPanel([&](QPrinter &, QWidget *) {
            ++panels;
            return false;
        });
        f.trigger("printInvoice:");
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        QTest::mouseClick(f.exports().sheet()->okButton(), Qt::LeftButton);
        QCOMPARE(panels, 0);
        QCOMPARE(f.alerts.shown().back().message,
                 QStringLiteral("No printer is set up. Please add a printer in the system settings."));
    }
};

QTEST_MAIN(PrintTest)
#include "tst_print.moc"
