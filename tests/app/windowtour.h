#pragma once

// A user's tour of Keft: the main window with its tabs, popovers and sheets, the preview with its export and design
// sheets, the e-invoice, notification and send-to sheets, the alerts of converting and deleting, the report with its
// dates, the assistant, the small windows, Qt's own file and print dialogs, every preferences pane and the design
// preview. Each is handed to `look` while it is shown, with a name for it; a popover inside the main window comes
// as the main window.

#include "doubles/recordingapplicationcontrol.h"
#include "doubles/recordingnotifier.h"
#include "previewfixture.h"

#include "app/accounting/accountingactions.h"
#include "app/accounting/sendtosheet.h"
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
#include "app/services/filepanelsetup.h"
#include "app/smallwindows/screencastwindow.h"
#include "app/smallwindows/smallwindows.h"
#include "exchange/notifications/invoicenotifications.h"
#include "exchange/notifications/notificationschedule.h"
#include "preferences/preview/designpreview.h"
#include "preferences/window/preferenceswindow.h"
#include "records/calc/invoicecalculation.h"
#include "records/helpers/localizedstring.h"
#include "render/seeding/builtindesigns.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFrame>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QToolBar>

#include <functional>

namespace keft::test {

using Look = std::function<void(QWidget &window, const QString &name)>;

// From a first start to the report: the assistant loads the defaults of the desktop's language and the built-in
// designs, then an invoice with a client and an item, a sent invoice and a quote are shown.
inline void tourMainWindow(PreviewFixture &f, const Look &look)
{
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

    RecordingApplicationControl application;
    AccountingActions accounting(f.window, f.session, f.engine, application, f.workingFolder, [] {});
    accounting.sendToLedvar(0);
    SendToSheet *sendTo = nullptr;
    QTRY_VERIFY((sendTo = f.window.findChild<SendToSheet *>()) && sendTo->isVisible());
    look(*sendTo, QStringLiteral("send-to-sheet"));
    sendTo->close();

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

// The assistant's three pages, the small windows of the menus and Qt's own dialogs, as the file panels and the print
// command show them.
inline void tourAssistantAndSmallWindows(SessionFixture &f, const Look &look)
{
    QWidget mainWindow;
    mainWindow.resize(900, 700);
    mainWindow.show();
    QNetworkAccessManager network;
    AssistantSheet sheet(f.session, network, [] {}, &mainWindow);
    sheet.beginAssistantSheet();
    look(sheet, QStringLiteral("assistant-1-language"));
    sheet.firstAssiTabAction();
    // A fresh user's contact box starts empty: type a contact of several lines, as a user does here.
    auto *contact = sheet.findChild<QPlainTextEdit *>(QStringLiteral("assiContactField"));
    Q_ASSERT(contact);
    contact->setFocus();
    QTest::keyClicks(contact, QStringLiteral("Lindqvist Tischlerei"));
    QTest::keyClick(contact, Qt::Key_Return);
    QTest::keyClicks(contact, QStringLiteral("Am Kanal 7"));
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

    QFileDialog files(&mainWindow);
    files.setOption(QFileDialog::DontUseNativeDialog);
    configureSaveDialog(files, {localizedString("Export As PDF File"), QStringLiteral("RE-5.pdf"), {QStringLiteral("pdf")}});
    files.show();
    QVERIFY(QTest::qWaitForWindowExposed(&files));
    look(files, QStringLiteral("qt-file-dialog"));
    files.close();
    QPrinter printer;
    QPrintDialog print(&printer, &mainWindow);
    print.show();
    QVERIFY(QTest::qWaitForWindowExposed(&print));
    look(print, QStringLiteral("qt-print-dialog"));
    print.close();
}

// Every preferences pane, chosen from its toolbar, and the preview of a design.
inline void tourPreferences(SessionFixture &f, const Look &look)
{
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

} // namespace keft::test
