// A German user's tour of Keft: the main window with its tabs, popovers and sheets, the preview with its export and
// design sheets, the e-invoice and notification sheets, the alerts of converting and deleting, the report, the
// assistant, the small windows and every preferences pane. Every text they look up in the string table, built at
// run time or not, has a finished German translation, and none of the table's English texts is shown as it is.
// With KEFT_SCREENSHOT_DIR set, each window, sheet and alert is also saved there as a PNG to look at.
#include "doubles/recordingnotifier.h"
#include "previewfixture.h"
#include "translationtables.h"

#include "app/application.h"
#include "app/assistant/assistantsheet.h"
#include "app/einvoice/evoicesheets.h"
#include "app/mainwindow/popoverhost.h"
#include "app/mainwindow/textsheet.h"
#include "app/notifications/notificationsheet.h"
#include "app/popovers/documentediting.h"
#include "app/popovers/itemsheet.h"
#include "app/preview/designsheet.h"
#include "app/preview/previewwindow.h"
#include "app/report/reportdatepopover.h"
#include "app/report/reportwindow.h"
#include "app/services/alertbox.h"
#include "app/smallwindows/screencastwindow.h"
#include "app/smallwindows/smallwindows.h"
#include "app/translations.h"
#include "exchange/notifications/invoicenotifications.h"
#include "exchange/notifications/notificationschedule.h"
#include "preferences/preview/designpreview.h"
#include "preferences/window/preferenceswindow.h"
#include "records/calc/invoicecalculation.h"
#include "records/helpers/localizedstring.h"
#include "render/seeding/builtindesigns.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPrintDialog>
#include <QPrinter>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTranslator>

using namespace keft;
using namespace keft::test;

namespace {

// Installed before the German tables, so it is asked last: it sees every string table lookup no table answered.
class MissedLookups final : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (source && *source && qstrcmp(context, kStringTableContext) == 0)
            m_missed.insert(QString::fromUtf8(source));
        return {};
    }
    QStringList missed() const
    {
        QStringList texts(m_missed.cbegin(), m_missed.cend());
        texts.sort();
        return texts;
    }

private:
    mutable QSet<QString> m_missed;
};

// The English texts of the table whose German differs: shown as they are, they are English a German user reads.
QSet<QString> englishTexts()
{
    QSet<QString> texts;
    for (const QString &path : tableFiles(QStringLiteral("de")))
        for (const TableEntry &entry : tableEntriesOf(path))
            if (!entry.translation.isEmpty() && entry.translation != entry.source)
                texts.insert(entry.source);
    return texts;
}

// Every text a widget shows or tells assistive technology: labels, buttons, titles, tool tips, accessible names,
// list and table headers, combo box entries, tabs and the actions of its menus and toolbars.
QStringList textsOf(QWidget *root)
{
    QStringList texts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        texts << w->windowTitle() << w->toolTip() << w->accessibleName();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *line = qobject_cast<QLineEdit *>(w))
            texts << line->placeholderText();
        if (auto *box = qobject_cast<QGroupBox *>(w))
            texts << box->title();
        if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model())
            for (int column = 0; column < view->model()->columnCount(); ++column)
                texts << view->model()->headerData(column, Qt::Horizontal).toString();
        for (QAction *action : w->actions())
            texts << action->text() << action->toolTip() << action->iconText();
    }
    return texts;
}

} // namespace

class GermanWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nameApplication();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(QCoreApplication::installTranslator(&m_missed));
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        m_english = englishTexts();
        QVERIFY(!m_english.isEmpty());
    }

    void mainWindowSheetsAndAlerts()
    {
        PreviewFixture f;
        // A first start: the assistant proposes German, loads its defaults and adds the built-in designs.
        QNetworkAccessManager network;
        AssistantSheet assistant(f.session, network, [] {}, &f.window);
        assistant.beginAssistantSheet();
        assistant.firstAssiTabAction();
        assistant.hide();
        f.session.designArrayController.rearrange();
        f.defaults.merge({{"prefsName", "Muster Design"}, {"tax1Enabled", true}, {"invPattern", "RE-%COUNT%"},
                          {"invCount", "5"}});
        Record *quote = f.document(0, 0, false, {{"customerName", "Beispiel AG"}, {"number", "AN-7"}});
        Record *sent = f.document(1, 1, false, {{"customerName", "Nordlicht KG"}, {"number", "RE-4"}});
        Record *invoice = f.document(1, 0, true,
                                     {{"customerName", "Muster GmbH"}, {"number", "RE-5"}, {"title", "Rechnung"},
                                      {"address", "Muster GmbH\nHauptstraße 1\n10115 Berlin"}, {"currency", "EUR"},
                                      {"customerVATID", "DE987654321"}});
        Record *item = f.context->insert(QStringLiteral("Item"));
        item->setValue(QStringLiteral("title"), QStringLiteral("Beratung"));
        item->setValue(QStringLiteral("unitCount"), 2.0);
        item->setValue(QStringLiteral("baseAmount"), 80.0);
        invoice->addToSet(QStringLiteral("items"), item);
        f.session.itemsController.rearrange();
        calculateInvoice(f.session, *invoice);

        look(f.window, QStringLiteral("mainwindow"));
        for (const char *tab : {"addressItem", "itemsItem", "infoItem"}) {
            f.trigger(tab);
            look(f.window, QStringLiteral("mainwindow-%1").arg(QLatin1String(tab)));
        }
        const std::tuple<const char *, Popover> popovers[] = {
            {"showAddressPopover:", Popover::Address},   {"showItemPopover:", Popover::Item},
            {"showShippingPopover:", Popover::Shipping}, {"showDiscountPopover:", Popover::Discount},
            {"showTemplatePopover:", Popover::Template}, {"openFilterPopover:", Popover::Filter}};
        for (const auto &[command, popover] : popovers) {
            f.trigger(command);
            QFrame *frame = f.window.popovers().frame(popover);
            // The transient filter popover is a window of its own.
            look(frame->isWindow() ? *frame : static_cast<QWidget &>(f.window),
                 QStringLiteral("popover-%1").arg(QLatin1String(command).chopped(1)));
            f.window.popovers().close(popover);
        }
        f.trigger("itemsItem");
        f.child<QTableView>("itemsTableView")->selectRow(0);
        QTest::mouseClick(f.child<QAbstractButton>("editItemButton"), Qt::LeftButton);
        ItemSheet *itemSheet = f.window.editing()->itemSheet();
        QVERIFY(QTest::qWaitForWindowExposed(itemSheet));
        look(*itemSheet, QStringLiteral("itemsheet"));
        itemSheet->reject();
        // The reminder's command waits for an overdue invoice: the sheet is opened as the command does.
        for (auto [name, sheet] : {std::pair{"slip", f.window.slipSheet()}, std::pair{"reminder", f.window.reminderSheet()}}) {
            sheet->fill(f.defaults, f.session.currentInvoice());
            sheet->open();
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            look(*sheet, QStringLiteral("sheet-%1").arg(QLatin1String(name)));
            sheet->reject();
        }

        f.trigger("showPreview:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        PreviewWindow *preview = f.preview().previewWindow();
        const QString printed = pdfText(f.workingFolder + QStringLiteral("/Preview.pdf"));
        QVERIFY2(printed.contains(QStringLiteral("USt-IdNr.")) && !printed.contains(QStringLiteral("VAT ID")),
                 qPrintable(printed));
        QTest::qWait(600); // the view draws its page off the main thread
        look(*preview, QStringLiteral("preview"));
        QTest::mouseClick(preview->findChild<QAbstractButton *>("pdfInvoice:"), Qt::LeftButton);
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        look(*f.exports().sheet(), QStringLiteral("export-sheet"));
        f.exports().sheet()->reject();
        preview->close();
        f.trigger("showTemplateSheet:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::templateShown));
        look(*f.preview().designSheet(), QStringLiteral("design-sheet"));
        f.preview().designSheet()->accept();

        // The e-invoice of an invoice without a buyer: the requirements alert; then the details sheet.
        f.outputs->evoice().evoiceActionToolbar();
        f.outputs->evoice().openEnvoiceGenerateSheet();
        QDialog *generate = f.outputs->evoice().generateSheet();
        QVERIFY(QTest::qWaitForWindowExposed(generate));
        look(*generate, QStringLiteral("evoice-generate"));
        generate->reject();
        f.outputs->evoice().openXinvoiceDetailsSheet();
        if (QDialog *details = f.outputs->evoice().detailsSheet()) {
            QVERIFY(QTest::qWaitForWindowExposed(details));
            look(*details, QStringLiteral("evoice-details"));
            details->reject();
        }

        RecordingNotifier notifier;
        NotificationSchedule schedule(f.dir.filePath(QStringLiteral("notifications.plist")), f.clock, notifier, f.alerts,
                                      f.log);
        InvoiceNotifications notifications(f.session, schedule, notifier);
        invoice->setValue(QStringLiteral("due"), f.clock.now().addDays(10));
        NotificationSheet *notification = NotificationSheet::openNotificationSheet(notifications, &f.window);
        QVERIFY(notification);
        QTRY_VERIFY(notification->isVisible());
        look(*notification, QStringLiteral("notification-sheet"));
        notification->reject();

        // Converting and deleting: refused for an invoice and a sent invoice, asked and done for a quote.
        f.trigger("convertQuoteToInvoice:");
        f.session.invoicesController.setSelectedObjects({sent});
        f.trigger("deleteInvoice:");
        f.session.invoicesController.setSelectedObjects({quote});
        f.alerts.answerNext(DefaultButton); // Convert
        f.trigger("convertQuoteToInvoice:");
        f.alerts.answerNext(DefaultButton); // Delete
        f.alerts.answerNext(AlternateButton); // the counter stays
        f.trigger("deleteInvoice:");
        QVERIFY(f.alerts.shown().size() >= 6);
        int n = 0;
        for (const Alert &alert : f.alerts.shown()) {
            const std::unique_ptr<QMessageBox> box = makeAlertBox(alert, &f.window);
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box.get()));
            look(*box, QStringLiteral("alert-%1").arg(++n));
            box->close();
        }

        QPageLayout printSettings(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(30, 30, 30, 30));
        ReportWindow report(f.session, printSettings);
        report.showReportsWindow();
        QSignalSpy loaded(&report, &ReportWindow::reportLoaded);
        f.scheduler.advance(0.3);
        QVERIFY(loaded.wait(30000));
        QTest::qWait(500); // the page is drawn after it has loaded
        look(report, QStringLiteral("report"));
        report.showDatePopover();
        auto *dates = report.findChild<ReportDatePopover *>();
        QVERIFY(dates && QTest::qWaitForWindowExposed(dates));
        look(*dates, QStringLiteral("report-dates"));
        dates->close();
        report.close();
        f.window.setSession(nullptr);
    }

    void assistantAndSmallWindows()
    {
        SessionFixture f;
        QWidget mainWindow;
        mainWindow.resize(900, 700);
        mainWindow.show();
        QNetworkAccessManager network;
        AssistantSheet sheet(f.session, network, [] {}, &mainWindow);
        sheet.beginAssistantSheet();
        look(sheet, QStringLiteral("assistant-1-language"));
        sheet.firstAssiTabAction();
        look(sheet, QStringLiteral("assistant-2-company"));
        sheet.subscribeAssiTabAction();
        look(sheet, QStringLiteral("assistant-3-subscribe"));
        sheet.hide();

        SmallWindows windows(f.desktop, network, &mainWindow);
        windows.showAbout();
        look(*windows.about(), QStringLiteral("about"));
        windows.showWelcome();
        look(*windows.welcome(), QStringLiteral("welcome"));
        windows.doYouKnowAction();
        look(*windows.tips(), QStringLiteral("tips"));
        windows.showScreenCast();
        look(*windows.screencast(), QStringLiteral("screencast"));
        windows.screencast()->close();

        // Qt's own dialogs, as the file panels and the print command show them.
        QFileDialog files(&mainWindow, localizedString("Export As PDF File"));
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        files.show();
        QVERIFY(QTest::qWaitForWindowExposed(&files));
        look(files, QStringLiteral("qt-file-dialog"));
        const QStringList fileDialogTexts = textsOf(&files);
        QVERIFY2(fileDialogTexts.contains(QStringLiteral("Suchen in:")), qPrintable(fileDialogTexts.join(u'|')));
        files.close();
        QPrinter printer;
        QPrintDialog print(&printer, &mainWindow);
        print.show();
        QVERIFY(QTest::qWaitForWindowExposed(&print));
        look(print, QStringLiteral("qt-print-dialog"));
        print.close();
    }

    void everyPreferencesPane()
    {
        SessionFixture f;
        QVERIFY(loadTemplates(*f.context, f.defaults, f.log));
        PreferencesWindow window(f.session, PreferencesWindow::Hooks{});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QAction *item : window.findChild<QToolBar *>()->actions()) {
            item->trigger();
            QTest::qWait(250); // the resize animation
            look(window, QStringLiteral("prefs-%1").arg(item->objectName()));
        }
        PdfEngine engine;
        DesignPreview preview(f.session, window.designLibrary(), engine, f.dir.filePath(QStringLiteral("Design.pdf")));
        QSignalSpy created(&preview, &DesignPreview::pdfCreated);
        preview.previewDesign();
        QVERIFY(created.wait(60000));
        QTest::qWait(600); // the view draws its page off the main thread
        look(preview, QStringLiteral("design-preview"));
    }

    // Last: what every window before looked up.
    void everyLookupHasAGermanTranslation()
    {
        QVERIFY2(m_missed.missed().isEmpty(), qPrintable(m_missed.missed().join(QLatin1Char('\n'))));
        QVERIFY2(m_shownInEnglish.isEmpty(), qPrintable(m_shownInEnglish.join(QLatin1Char('\n'))));
    }

private:
    // Notes each table text the window shows in English and keeps a picture of it.
    void look(QWidget &window, const QString &name)
    {
        QCoreApplication::processEvents();
        for (const QString &text : textsOf(&window)) {
            QString bare = text;
            if (bare.endsWith(QLatin1Char(':')))
                bare.chop(1);
            if (m_english.contains(text) || m_english.contains(bare))
                m_shownInEnglish << QStringLiteral("%1: %2").arg(name, text);
        }
        const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            window.grab().save(QDir(folder).filePath(QStringLiteral("de-%1.png").arg(name)));
    }

    MissedLookups m_missed;
    QSet<QString> m_english;
    QStringList m_shownInEnglish;
};

QTEST_MAIN(GermanWindowsTest)
#include "tst_germanwindows.moc"
