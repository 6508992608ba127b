/*
 * Tests the main window's behaviour through two harnesses: test::MainWindowFixture, which supplies
 * a window, session, defaults, clock, scheduler, alerts and an object context, and FirstLaunch,
 * which builds the full start-up stack on a temporary home folder. Each slot drives the window as
 * a user would, by triggering commands by name, typing into fields found by object name, or
 * sending key sequences. It then checks the records, the session's figures, the visible widgets
 * and the alerts. Rows from the matching _data slots run each test against a fresh fixture. Time
 * only moves when a test calls scheduler.advance, so delayed work runs at a point the test
 * chooses.
 */
#include "mainwindowfixture.h"

#include "app/assistant/assistantsheet.h"
#include "app/services/sheetqueue.h"
#include "app/services/widgetalerts.h"
#include "app/startup/startup.h"
#include "app/startup/startuphost.h"
#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingapplicationcontrol.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedfilepanels.h"
#include "records/services/applicationcontrol.h"
#include "records/storelocation/storecontroller.h"
#include "records/storelocation/storepaths.h"

#include "app/mainwindow/popovertoggle.h"
#include "app/mainwindow/textfields.h"
#include "app/mainwindow/textsheet.h"
#include "app/popovers/typednumber.h"
#include "records/store/objectcontext.h"

#include "widgets/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

using namespace keft;
using test::kSentRefusal;

namespace {

// Maps a popover to the command name that fixture trigger() takes. Any popover outside the first
// three cases, including Template and Filter, falls through to the discount command, so callers
// only pass the four editing popovers.
const char *commandOf(Popover popover)
{
    // Each case returns directly, so no case falls into the next.
    switch (popover) {
    case Popover::Address:
        return "showAddressPopover:";
    case Popover::Item:
        return "showItemPopover:";
    case Popover::Shipping:
        return "showShippingPopover:";
    default:
        return "showDiscountPopover:";
    }
}

// Returns the popovers currently shown, in the fixed order of this list. A QCOMPARE against an
// expected list therefore passes only if that list uses the same order; the tests here expect at
// most one entry.
QList<Popover> shownPopovers(MainWindow &window)
{
    QList<Popover> shown;
    // All six popovers are checked, so a popover that stays open by mistake, such as Template or
    // Filter, also makes the comparison fail.
    for (Popover p : {Popover::Address, Popover::Item, Popover::Shipping, Popover::Discount, Popover::Template,
                      Popover::Filter})
        if (window.popovers().isShown(p))
            shown << p;
    // Empty when nothing is shown, which is what the "second click closes" row expects.
    return shown;
}

// A first launch on the real main window with the desktop's own sheets and alerts: settings, store, start-up
// and the assistant as the application wires them; only time is in the test's hands.
struct FirstLaunch : StartupHost
{
    // Set-up, the window shown, launch completion: what the application does at its start.
    void launch()
    {
        // The window gets its session before set-up, and it is shown and active before launch
        // completion, as in the application. QVERIFY inside this helper only returns from
        // launch(); the caller's test is still marked failed.
        window.setSession(&session);
        // Set-up runs before the window appears, so whatever it prepares is in place when the
        // window is first shown.
        startup.setUp();
        window.show();
        window.activateWindow();
        // Fails the test if the window never becomes active. The sheets that launch completion
        // schedules are then attached to an active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Launch completion only schedules its timed work on the ManualScheduler. Nothing timed
        // runs until a test advances it.
        startup.applicationDidFinishLaunching();
    }
    // The body runs before any member is destroyed. Members are destroyed in reverse order, so
    // session goes before window. Detaching here keeps window from holding a session that is
    // already gone.
    ~FirstLaunch() { window.setSession(nullptr); }

    // The StartupHost hooks: centring, showing, filtering and the committing of edits are no-ops,
    // and commitEditing always reports success. Only the toolbar selection and the assistant are
    // passed to the real objects.
    void centreMainWindow() override {}
    void setSelectedToolbarItem(int index) override { window.setSelectedToolbarItem(index); }
    void beginAssistantSheet() override { assistant.beginAssistantSheet(); }
    void filterForInvoice(const QString &) override {}
    void showMainWindow() override {}
    bool commitEditing() override { return true; }

    // The message boxes on the screen, by their title.
    QStringList visibleAlerts() const
    {
        // Collects the text() of each visible top-level QMessageBox. The first-launch test
        // compares these strings with the texts it expects on screen.
        QStringList titles;
        for (const QWidget *widget : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<const QMessageBox *>(widget); box && box->isVisible())
                titles << box->text();
        // An empty list means no message box is visible.
        return titles;
    }

    // Every file of the run lives under this temporary folder and is removed with it: the
    // preferences, the store and the share folder. Members are built in declaration order, so home
    // must come before defaults, store and startup, which use its paths.
    QTemporaryDir home;
    UserDefaults defaults{home.filePath(QStringLiteral("prefs.plist"))};
    // The clock always reports the same UTC moment, so due dates and statuses computed from "now"
    // do not change between runs.
    FixedClock clock{QDateTime(QDate(2025, 3, 1), QTime(9, 30), Qt::UTC)};
    // Timed work waits here until advance() is called, which lets the test step through the
    // launch's delays, for example 0.36 s and then another 0.4 s.
    ManualScheduler scheduler;
    MainWindow window;
    // The window's own alerts parented to the window; the session reports through these in this
    // harness.
    WidgetAlerts alerts{&window};
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    RecordingApplicationControl application;
    // The session is built from the defaults and the services declared above it. Declaring it
    // earlier would hand it references to members not yet constructed.
    Session session{defaults, {clock, scheduler, alerts, panels, desktop, log}};
    // The store is rooted at the temporary home. It is declared after session and application
    // because it takes both.
    StoreController store{session, application, home.path(), {}};
    // Start-up receives this object as its host, so the overrides above are what it calls back.
    // The last argument is a callback that does nothing.
    Startup startup{session, store, *this, home.filePath(QStringLiteral("share")), [] {}};
    QNetworkAccessManager network;
    // The assistant gets the window as its parent, so beginAssistantSheet, forwarded from the
    // host, shows it as a sheet of the main window.
    AssistantSheet assistant{session, network, [] {}, &window};
};

} // namespace

// Registers QList<Popover> with the meta-type system so it can be a QTest column type and be read
// back with QFETCH.
Q_DECLARE_METATYPE(QList<Popover>)

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row lists the popover commands clicked in order and the popovers expected to be open at
    // the end.
    void popoversOpenOneAtATime_data()
    {
        // The commands to trigger, in order.
        QTest::addColumn<QList<Popover>>("clicks");
        // The popovers expected to be open afterwards, in shownPopovers' order.
        QTest::addColumn<QList<Popover>>("shown");
        // A single click opens its popover.
        QTest::newRow("one click opens") << QList<Popover>{Popover::Address} << QList<Popover>{Popover::Address};
        // Clicking the same command twice toggles the popover shut again.
        QTest::newRow("second click closes") << QList<Popover>{Popover::Item, Popover::Item} << QList<Popover>{};
        // Opening a second popover closes the first, so only Discount remains.
        QTest::newRow("another closes the first")
            << QList<Popover>{Popover::Shipping, Popover::Discount} << QList<Popover>{Popover::Discount};
        // Address, then Item, then Address again: each click replaces the previous popover, and
        // Address ends up open.
        QTest::newRow("back and forth") << QList<Popover>{Popover::Address, Popover::Item, Popover::Address}
                                        << QList<Popover>{Popover::Address};
    }
    // Each row gets a new fixture with one selected invoice being created (kind 1, status 0), the
    // state in which every editing popover may open.
    void popoversOpenOneAtATime()
    {
        QFETCH(QList<Popover>, clicks);
        QFETCH(QList<Popover>, shown);
        test::MainWindowFixture f;
        f.document(1, 0);
        // Clicks run in row order; the result depends on that order.
        for (Popover popover : clicks)
            f.trigger(commandOf(popover));
        QCOMPARE(shownPopovers(f.window), shown);
        // Toggling popovers on an editable invoice must not raise any alert.
        QVERIFY(f.alerts.shown().empty());
    }

    // Status 0 (created) lets popovers open; statuses 1 to 4 must refuse. addRow formats the row
    // names, for example "status 3".
    void sentDocumentRefusesEveryPopover_data()
    {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("refused");
        QTest::newRow("created") << qint64(0) << false;
        for (qint64 status = 1; status <= 4; ++status)
            QTest::addRow("status %lld", status) << status << true;
    }
    // A new fixture per popover keeps one popover's opening or refusal from affecting the next.
    void sentDocumentRefusesEveryPopover()
    {
        QFETCH(qint64, status);
        QFETCH(bool, refused);
        for (Popover popover : {Popover::Address, Popover::Item, Popover::Shipping, Popover::Discount}) {
            test::MainWindowFixture f;
            // The shipping label is set so that an opened shipping popover would seed the title.
            // For a refused one the title must stay empty, which shows that nothing was written to
            // the document.
            f.defaults.setValue(QStringLiteral("locShipping"), QStringLiteral("Shipping"));
            Record *document = f.document(1, status);
            f.trigger(commandOf(popover));
            QCOMPARE(f.window.popovers().isShown(popover), !refused);
            // A refusal shows exactly one alert, the sent-document message. An allowed opening
            // shows none.
            QCOMPARE(f.alertMessages(), refused ? QStringList{kSentRefusal} : QStringList{});
            if (refused) // nothing changes
                QVERIFY(document->text(QStringLiteral("shippingTitle")).isEmpty());
            // Types 5 into the quantity, then clicks twice to close and reopen the popover. The
            // quantity must read one again, formatted as displayNumber(1.0) does for the current
            // locale.
            if (popover == Popover::Item && !refused) { // the quantity starts at one at every opening
                QWidget *quantity =
                    f.window.popovers().frame(Popover::Item)->findChild<QWidget *>(QStringLiteral("itemPopoverQuantityView"));
                setFieldText(quantity, QStringLiteral("5"));
                f.trigger(commandOf(popover));
                f.trigger(commandOf(popover));
                QCOMPARE(fieldText(quantity), displayNumber(1.0));
            }
        }
    }

    // Calls togglePopover directly, with a null fourth argument and true as the fifth, the case
    // this test covers. No popover may open and exactly one alert must appear.
    void brokenContactStopsTheAddressPopover()
    {
        test::MainWindowFixture f;
        f.document(1, 0);
        togglePopover(Popover::Address, f.session, f.window.popovers(), nullptr, true, [] {});
        QVERIFY(!f.window.popovers().isShown(Popover::Address));
        QCOMPARE(f.alerts.shown().size(), size_t(1));
        // Only the start of the message is compared, so the rest of the text can change without
        // breaking the test.
        QVERIFY(f.alerts.shown().front().message.startsWith(
            QStringLiteral("You have one ore more broken vcards in your Contacts.app; probably from a corrupted")));
    }

    // Starts on the info tab, so the switch to the address tab (index 0) comes from the popover
    // command and not from the starting state. The stored tab index must follow.
    void addressPopoverShowsTheAddressTab()
    {
        test::MainWindowFixture f;
        f.document(1, 0);
        f.trigger("infoItem");
        f.trigger("showAddressPopover:");
        QCOMPARE(f.child<QStackedWidget>("mainTabView")->currentIndex(), 0);
        QCOMPARE(f.defaults.integer(QStringLiteral("mainTabIndex")), 0);
    }

    // Four cases each for shipping and discount. The test expects the label to be copied into the
    // title only when the charge is off, the title is empty and the label is not. An enabled
    // charge, a title of its own or an empty label leaves the title as it was.
    void shippingAndDiscountTitlesAreSeeded_data()
    {
        QTest::addColumn<bool>("discount");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        for (bool discount : {false, true}) {
            const char *kind = discount ? "discount" : "shipping";
            // Disabled charge, empty title, label "Fee": the title becomes "Fee".
            QTest::addRow("%s: empty title takes the label", kind) << discount << false << "" << "Fee" << "Fee";
            // Same, but with the charge enabled: the title stays empty.
            QTest::addRow("%s: enabled charge kept", kind) << discount << true << "" << "Fee" << "";
            QTest::addRow("%s: own title kept", kind) << discount << false << "Mine" << "Fee" << "Mine";
            QTest::addRow("%s: no label", kind) << discount << false << "" << "" << "";
        }
    }
    void shippingAndDiscountTitlesAreSeeded()
    {
        QFETCH(bool, discount);
        QFETCH(bool, enabled);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        test::MainWindowFixture f;
        const QString prefix = discount ? QStringLiteral("discount") : QStringLiteral("shipping");
        const QString flag = discount ? QStringLiteral("isDiscountEnabled") : QStringLiteral("isShippingEnabled");
        f.defaults.setValue(discount ? QStringLiteral("locDiscount") : QStringLiteral("locShipping"), label);
        // The document is created with the enable flag and the starting title taken from the row.
        Record *document = f.document(1, 0, true, {{flag, enabled}, {prefix + QStringLiteral("Title"), title}});
        f.trigger(discount ? "showDiscountPopover:" : "showShippingPopover:");
        QCOMPARE(document->text(prefix + QStringLiteral("Title")), expected);
    }

    // The kind column uses 1 for an invoice, 0 for a quote and -1 for no selected document. Status
    // 2 is overdue and status 4 partly paid, the two statuses for which the rows expect reminders.
    void menusFollowTheSelectedDocument_data()
    {
        QTest::addColumn<int>("kind"); // -1: nothing selected
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("deleteTitle");
        QTest::addColumn<bool>("deleteEnabled");
        QTest::addColumn<bool>("duplicateEnabled");
        QTest::addColumn<bool>("reminderEnabled");
        // With nothing selected, every document action is disabled and Delete keeps the invoice
        // label.
        QTest::newRow("nothing selected") << -1 << 0 << "Delete Invoice" << false << false << false;
        QTest::newRow("created invoice") << 1 << 0 << "Delete Invoice" << true << true << false;
        QTest::newRow("sent invoice") << 1 << 1 << "Delete Invoice" << true << true << false;
        QTest::newRow("overdue invoice") << 1 << 2 << "Delete Invoice" << true << true << true;
        QTest::newRow("paid invoice") << 1 << 3 << "Delete Invoice" << true << true << false;
        QTest::newRow("partly paid invoice") << 1 << 4 << "Delete Invoice" << true << true << true;
        // Quotes may be deleted but not duplicated, and never get reminders, even when overdue.
        QTest::newRow("quote") << 0 << 0 << "Delete Quote" << true << false << false;
        QTest::newRow("overdue quote") << 0 << 2 << "Delete Quote" << true << false << false;
    }
    // Every row also lists an unselected invoice. The selected document, when there is one, is
    // added after it.
    void menusFollowTheSelectedDocument()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, deleteTitle);
        QFETCH(bool, deleteEnabled);
        QFETCH(bool, duplicateEnabled);
        QFETCH(bool, reminderEnabled);
        test::MainWindowFixture f;
        // The third argument false leaves this document unselected; it only keeps the list from
        // being empty.
        f.document(1, 0, false); // a listed invoice keeps the list from being empty
        // Due yesterday for the overdue ones, later for the others, so that the counts pass keeps the status.
        if (kind >= 0)
            f.document(kind, status, true, {{"due", f.clock.now().addDays(status == 2 ? -1 : 10)}});
        // The menu re-checks before it shows; the selection change already did.
        QMetaObject::invokeMethod(f.window.menuBar()->findChild<QMenu *>(QStringLiteral("fileMenu")), "aboutToShow");
        // Only read after the file menu's aboutToShow is invoked, the point at which the actions
        // are checked again.
        QCOMPARE(f.action("deleteInvoice:")->iconText(), deleteTitle);
        QCOMPARE(f.action("deleteInvoice:")->isEnabled(), deleteEnabled);
        QCOMPARE(f.action("duplicateInvoice:")->isEnabled(), duplicateEnabled);
        QCOMPARE(f.action("duplicateInvoiceWithoutItems:")->isEnabled(), duplicateEnabled);
        QCOMPARE(f.action("openReminderSheet:")->isEnabled(), reminderEnabled);
        // Convert stays enabled whatever is selected, including when nothing is.
        QVERIFY(f.action("convertQuoteToInvoice:")->isEnabled());

        // The reminder toolbar button follows 0.03 s later.
        auto *toolbar = f.child<QToolBar>("toolbar");
        // The toolbar action is found through the widget it shows, the child named reminderButton,
        // rather than by the action's name.
        QAction *reminder = nullptr;
        for (QAction *item : toolbar->actions())
            if (toolbar->widgetForAction(item) == f.child("reminderButton"))
                reminder = item;
        // Right after the selection changes the reminder button is still hidden; its update is
        // scheduled.
        QVERIFY(reminder && !reminder->isVisible());
        // Advancing 0.03 s runs the scheduled update. After that the button is visible only for an
        // overdue or partly paid invoice.
        f.scheduler.advance(0.03);
        QCOMPARE(reminder->isVisible(), kind == 1 && (status == 2 || status == 4));
    }

    // One sent invoice (unselected) and one created quote. Tag 3 is the filter that, in this
    // setup, lists neither document.
    void filterEmptyingTheListZeroesTheFigures()
    {
        test::MainWindowFixture f;
        f.document(1, 1, false);
        f.document(0, 0);
        // Before filtering, the figures count the single invoice, and the total shows 100.
        QCOMPARE(f.session.figures().invoiceCount, quint64(1));
        QVERIFY(f.child<QLabel>("totalAmount")->text().contains(QStringLiteral("100")));

        f.trigger("openFilterPopover:");
        QVERIFY(f.window.popovers().isShown(Popover::Filter));
        // Each filter button is named selectFilterAction: followed by its tag. Clicking one sets
        // the tag and closes the popover.
        f.window.popovers().frame(Popover::Filter)->findChild<QPushButton *>(QStringLiteral("selectFilterAction:3"))->click();
        QVERIFY(!f.window.popovers().isShown(Popover::Filter));
        QCOMPARE(f.session.filterTag(), quint64(3));
        // The filter button's image tells whether a filter is on: torchGlow while one is,
        // torchTemplate when none is.
        QCOMPARE(f.window.filterImageName(), QStringLiteral("torchGlow"));
        QCOMPARE(f.child<QListView>("invoicesTableView")->model()->rowCount(), 0);
        QCOMPARE(f.session.figures().invoiceCount, quint64(0));
        QCOMPARE(f.session.figures().quoteCount, quint64(0));
        QCOMPARE(f.session.figures().totalAmount, 0.0);
        // Every count label ends in ": 0", and the total shows two decimals as "Total: 0.00".
        for (const char *figure : {"quoteCount", "invoiceCountForNumber", "invoiceCount"})
            QVERIFY(f.child<QLabel>(figure)->text().endsWith(QStringLiteral(": 0")));
        QCOMPARE(f.child<QLabel>("totalAmount")->text(), QStringLiteral("Total: 0.00"));
        // With nothing listed, the delete action falls back to the invoice label.
        QCOMPARE(f.action("deleteInvoice:")->iconText(), QStringLiteral("Delete Invoice"));

        // A click on the lit button clears the filter without opening the popover.
        f.trigger("openFilterPopover:");
        // The second trigger, with the filter lit, clears the tag back to 0 instead of opening the
        // popover.
        QVERIFY(!f.window.popovers().isShown(Popover::Filter));
        QCOMPARE(f.session.filterTag(), quint64(0));
        QCOMPARE(f.window.filterImageName(), QStringLiteral("torchTemplate"));
        // Without the filter both documents are listed again, and the quote count is back to 1.
        QCOMPARE(f.child<QListView>("invoicesTableView")->model()->rowCount(), 2);
        QCOMPARE(f.session.figures().quoteCount, quint64(1));
    }

    // As at start: the store's documents are listed before anything is selected.
    void figuresCountTheListedDocumentsWithoutASelection()
    {
        // Two invoices (one sent, one created) and a quote, none of them selected. The labels must
        // still count every listed document.
        test::MainWindowFixture f;
        f.document(1, 1, false);
        f.document(1, 0, false);
        f.document(0, 0, false);
        // Confirms that there really is no selection before the labels are read.
        QCOMPARE(f.session.invoicesController.selectedObjects().size(), 0);
        QCOMPARE(f.child<QLabel>("invoiceCountForNumber")->text(), QStringLiteral("Invoices: 2"));
        QCOMPARE(f.child<QLabel>("quoteCount")->text(), QStringLiteral("Quotes: 1"));
        // Only the total is fixed to "Total: 100.00"; the test does not show which documents it
        // adds up.
        QCOMPARE(f.child<QLabel>("totalAmount")->text(), QStringLiteral("Total: 100.00"));
    }

    // Opening the shipping popover closes the template popover. Opening the filter closes the
    // shipping popover, and the filter itself opens as a Qt::Popup window.
    void filterPopoverClosesTheEditingPopoversButNotTheTemplates()
    {
        test::MainWindowFixture f;
        f.trigger("showTemplatePopover:");
        QVERIFY(f.window.popovers().isShown(Popover::Template));
        f.trigger("showShippingPopover:");
        QVERIFY(!f.window.popovers().isShown(Popover::Template));
        f.trigger("openFilterPopover:");
        QVERIFY(!f.window.popovers().isShown(Popover::Shipping));
        QVERIFY(f.window.popovers().isShown(Popover::Filter));
        // Popup is the window flag that makes the filter close when the user clicks outside it.
        QVERIFY(f.window.popovers().frame(Popover::Filter)->windowFlags().testFlag(Qt::Popup));
    }

    // Multi-line text fields take Return as a line break; single-line fields do not insert
    // anything for it.
    void returnKey_data()
    {
        QTest::addColumn<QString>("outlet");
        QTest::addColumn<bool>("lineBreak");
        // These are plain text edits; the test casts them to QPlainTextEdit.
        for (const char *field : {"addressView", "clientNumberView", "notesView", "conditionsView", "footerView",
                                  "miscView"})
            QTest::newRow(field) << field << true;
        // These are line edits; "one", Return, "two" must read "onetwo".
        for (const char *field : {"clientName", "titleView", "subjectView", "numberView", "dispatchedNumberView"})
            QTest::newRow(field) << field << false;
    }
    void returnKey()
    {
        QFETCH(QString, outlet);
        QFETCH(bool, lineBreak);
        test::MainWindowFixture f;
        f.document(1, 0);
        QWidget *field = f.window.findChild<QWidget *>(outlet);
        QVERIFY(field);
        // These fields sit on the info tab (index 2), the rest on tab 0. The page holding the
        // field must be shown before it can take focus and keys.
        static const QStringList infoTab = {"notesView", "conditionsView", "footerView", "miscView",
                                            "dispatchedNumberView"};
        // Selects the tab that holds the field before it gets the focus.
        f.window.setSelectedToolbarItem(infoTab.contains(outlet) ? 2 : 0);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("one"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("two"));
        // A row marked for line breaks would crash on a null cast if the field were not a
        // QPlainTextEdit.
        if (lineBreak) {
            QCOMPARE(qobject_cast<QPlainTextEdit *>(field)->toPlainText(), QStringLiteral("one\ntwo"));
        } else {
            auto *line = qobject_cast<QLineEdit *>(field);
            QCOMPARE(line->text(), QStringLiteral("onetwo"));
        }
    }

    // Typing alone does not touch the record. Return writes the name, and the list row's text then
    // starts with the name followed by a newline.
    void returnEndsEditingAndTheListFollows()
    {
        test::MainWindowFixture f;
        Record *document = f.document(1, 0);
        auto *name = f.child<QLineEdit>("clientName");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Muster GmbH"));
        // Still empty here: the typed name is only written when Return is pressed.
        QVERIFY(document->text(QStringLiteral("customerName")).isEmpty());
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(document->text(QStringLiteral("customerName")), QStringLiteral("Muster GmbH"));
        QVERIFY(f.listRowText(0).startsWith(QStringLiteral("Muster GmbH\n")));

        // Undo clears both the record and the field; redo puts the name back into the field.
        f.trigger("undo:");
        QVERIFY(document->text(QStringLiteral("customerName")).isEmpty());
        QCOMPARE(name->text(), QString());
        f.trigger("redo:");
        QCOMPARE(name->text(), QStringLiteral("Muster GmbH"));
    }

    // Typed into notes with no Return or leaving of the field. Adding a quote moves the selection,
    // and the pending text must still go to the first document.
    void editStillInAFieldIsKeptWhenTheSelectionMoves()
    {
        test::MainWindowFixture f;
        Record *first = f.document(1, 0);
        auto *notes = f.child<QPlainTextEdit>("notesView");
        f.window.setSelectedToolbarItem(2);
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("call back"));
        f.trigger("addQuote:");
        QCOMPARE(first->text(QStringLiteral("notes")), QStringLiteral("call back"));
        // The field then shows the new quote's empty notes.
        QCOMPARE(notes->toPlainText(), QString());
    }

    // Each row gives a field, the attribute it writes, the text typed, whether the value is taken,
    // and the document status needed to show the field.
    void valuesThatDoNotParseKeepTheOldValue_data()
    {
        QTest::addColumn<QString>("outlet");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        // The dates of a document not yet sent; the paid amount of a partly paid invoice, the one that shows it.
        QTest::addColumn<qint64>("status");
        // Day 32 and month 13 cannot be parsed, so the date is refused.
        QTest::newRow("date") << "dateView" << "date" << "32.13.2025" << false << qint64(0);
        QTest::newRow("due date") << "dueDateView" << "due" << "soon" << false << qint64(0);
        // Status 4 is used because, as the paid-field test shows, the paid amount field is visible
        // only on a partly paid invoice.
        QTest::newRow("paid amount") << "paidAmountViewView" << "paidAmount" << "12abc" << false << qint64(4);
        // The ISO form is taken as a date, and "12.5" as an amount.
        QTest::newRow("ISO date") << "dateView" << "date" << "2025-02-14" << true << qint64(0);
        QTest::newRow("amount") << "paidAmountViewView" << "paidAmount" << "12.5" << true << qint64(4);
    }
    void valuesThatDoNotParseKeepTheOldValue()
    {
        QFETCH(QString, outlet);
        QFETCH(QString, attribute);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(qint64, status);
        test::MainWindowFixture f;
        // The paid amount starts at 40.0, so that an accepted "12.5" is seen as a change.
        Record *document = f.document(1, status, true, {{"paidAmount", 40.0}});
        // Captured before typing, to check that a refused value leaves the record as it was.
        const QVariant before = document->value(attribute);
        f.window.setSelectedToolbarItem(2);
        auto *field = f.window.findChild<QLineEdit *>(outlet);
        // The text before editing; after a refusal the field must show it again.
        const QString shown = field->text();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        auto *hint = f.child<QLabel>("fieldHint");
        // The hint shows only for a refused value, and its text must contain what was typed.
        QCOMPARE(hint->isVisible(), !taken);
        if (taken) {
            QVERIFY(document->value(attribute) != before);
            return;
        }
        QCOMPARE(document->value(attribute), before);
        QCOMPARE(field->text(), shown);
        QVERIFY2(hint->text().contains(typed), qPrintable(hint->text()));
    }

    // A two-digit year is one of this century, from 00 to 99; a year typed with four digits is taken as it stands.
    void typedTwoDigitYearIsOfThisCentury_data()
    {
        // Rows of locale, typed text and the date expected.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        // Two-digit years map into 2000 to 2099: 24 becomes 2024, 00 becomes 2000, 99 becomes 2099
        // and 70 becomes 2070 rather than 1970.
        QTest::newRow("German short") << "de_DE" << "05.03.24" << QDate(2024, 3, 5);
        QTest::newRow("first year of the century") << "de_DE" << "01.01.00" << QDate(2000, 1, 1);
        QTest::newRow("last year of the century") << "de_DE" << "31.12.99" << QDate(2099, 12, 31);
        QTest::newRow("dotted, unpadded") << "de_DE" << "1.2.70" << QDate(2070, 2, 1);
        QTest::newRow("US short") << "en_US" << "3/5/24" << QDate(2024, 3, 5);
        QTest::newRow("US short, 99") << "en_US" << "12/31/99" << QDate(2099, 12, 31);
        // With four digits, or in ISO form, 1999 stays 1999.
        QTest::newRow("four digits of the last century") << "de_DE" << "31.12.1999" << QDate(1999, 12, 31);
        QTest::newRow("ISO of the last century") << "en_US" << "1999-12-31" << QDate(1999, 12, 31);
    }
    void typedTwoDigitYearIsOfThisCentury()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        // The default locale is saved before it is replaced. The scope guard restores it when the
        // test returns, including an early return from a failed QCOMPARE.
        const QLocale before;
        // Set before the fixture is built, so the window and its date fields start out in this
        // locale.
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        test::MainWindowFixture f;
        Record *document = f.document(1, 0);
        f.window.setSelectedToolbarItem(2);
        auto *field = f.child<QLineEdit>("dateView");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!f.child<QLabel>("fieldHint")->isVisible());
        // The date is stored as a date-time; only its local calendar date is compared.
        QCOMPARE(document->date(QStringLiteral("date")).toLocalTime().date(), expected);
    }

    // Starts from a created invoice that is due in ten days.
    void statusControlRecomputes()
    {
        test::MainWindowFixture f;
        Record *document = f.document(1, 0, true, {{"due", f.clock.now().addDays(10)}});
        f.window.setSelectedToolbarItem(2);
        auto *status = f.child<QComboBox>("statusPopUp");
        // setCurrentIndex does not emit activated, so the test emits it itself to act as a user's
        // choice. Index 3 is Paid.
        status->setCurrentIndex(3);
        emit status->activated(3); // Paid
        QCOMPARE(document->integer(QStringLiteral("status")), qint64(3));
        QCOMPARE(f.session.figures().invoiceCount, quint64(1));
        // Once paid, the session's paid figure equals the invoice's whole amount.
        QCOMPARE(f.session.figures().paidAmount, document->real(QStringLiteral("amount")));
        // The stamp's accessible name follows the status.
        QCOMPARE(f.child<QLabel>("stampImageView")->accessibleName(), QStringLiteral("Paid"));
        // Undo brings back both the stored status 0 and the control's index.
        f.trigger("undo:");
        QCOMPARE(document->integer(QStringLiteral("status")), qint64(0));
        QCOMPARE(status->currentIndex(), 0);
    }

    // Converted once and for all, as the question says: neither the conversion nor what came before is undone.
    void conversionIntoAnInvoiceIsNotUndone()
    {
        test::MainWindowFixture f;
        // Numbering is turned on with a pattern, so that the conversion gives the quote an invoice
        // number.
        f.defaults.setValue(QStringLiteral("invHaveNumber"), true);
        f.defaults.setValue(QStringLiteral("invPattern"), QStringLiteral("RE-%COUNT%"));
        Record *quote = f.document(0, 0);
        // The subject change is its own undo group, so undo is available before the conversion.
        f.context->beginUndoGroup();
        quote->setValue(QStringLiteral("subject"), QStringLiteral("Chairs"));
        f.context->endUndoGroup();
        QVERIFY(f.context->canUndo());
        // Converting turns the quote into an invoice: its kind becomes 1.
        f.trigger("convertQuoteToInvoice:"); // answered "Convert"
        QCOMPARE(quote->integer(QStringLiteral("kind")), qint64(1));
        const QString number = quote->text(QStringLiteral("number"));
        // Undo after the conversion changes nothing: the kind, the new number and the earlier
        // subject all stay.
        f.trigger("undo:");
        QCOMPARE(quote->integer(QStringLiteral("kind")), qint64(1));
        QCOMPARE(quote->text(QStringLiteral("number")), number);
        QCOMPARE(quote->text(QStringLiteral("subject")), QStringLiteral("Chairs"));
        // With the actions checked again, undo is disabled, so the steps from before the
        // conversion can no longer be undone either.
        f.window.validateActions();
        QVERIFY(!f.action("undo:")->isEnabled());
    }

    // With nothing selected the divider is disabled and has no width. Selecting a document enables
    // it and gives it a width.
    void splitViewLimits()
    {
        test::MainWindowFixture f;
        auto *split = f.child<QSplitter>("mainSplitView");
        QVERIFY(!split->handle(1)->isEnabled()); // nothing selected: no divider
        QCOMPARE(split->handleWidth(), 0);
        f.document(1, 0);
        QVERIFY(split->handle(1)->isEnabled());
        QVERIFY(split->handleWidth() > 0);
        // The user drags the divider far right, then far left.
        QSplitterHandle *handle = split->handle(1);
        const QPoint grip = handle->rect().center();
        // Dragging to x=900 stops the left pane at 359 pixels, and dragging to x=10 stops it at
        // 222: those are its limits.
        for (const auto &[x, expected] : {std::pair{900, 359}, {10, 222}}) {
            QTest::mousePress(handle, Qt::LeftButton, {}, grip);
            // The drag target is converted from splitter coordinates to the handle's coordinates,
            // the ones mouse events on the handle use.
            QTest::mouseMove(handle, handle->mapFrom(split, QPoint(x, grip.y())));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFrom(split, QPoint(x, grip.y())));
            QCOMPARE(split->widget(0)->width(), expected);
        }
    }

    // Each toolbar item shows its tab, stores the index under mainTabIndex and checks its own
    // action.
    void tabsFollowTheToolbar()
    {
        test::MainWindowFixture f;
        auto *tabs = f.child<QStackedWidget>("mainTabView");
        for (const auto &[item, index] : {std::pair{"itemsItem", 1}, {"infoItem", 2}, {"addressItem", 0}}) {
            f.trigger(item);
            QCOMPARE(tabs->currentIndex(), index);
            QCOMPARE(f.defaults.integer(QStringLiteral("mainTabIndex")), qint64(index));
            QVERIFY(f.action(item)->isChecked());
        }
        // Index 7 has no tab. It is stored, but the stack keeps the tab it had, here 0 from the
        // loop's last step.
        f.window.setSelectedToolbarItem(7); // only stored
        QCOMPARE(f.defaults.integer(QStringLiteral("mainTabIndex")), qint64(7));
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // The settings list is ordered title, conditions, misc, footer. The misc setting is
    // deliberately left unset.
    void reminderAndSlipSheetsTakeTheirTextsFromTheSettings_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("settings"); // title, conditions, misc, footer
        QTest::newRow("reminder") << "openReminderSheet:" << "reminder"
                                  << QStringList{"locReminder", "tempRemConditions", "tempRemMisc", "tempRemFooter"};
        QTest::newRow("slip") << "openSlipSheet:" << "slip"
                              << QStringList{"locSlip", "tempSlipConditions", "tempSlipMisc", "tempSlipFooter"};
    }
    void reminderAndSlipSheetsTakeTheirTextsFromTheSettings()
    {
        QFETCH(QString, command);
        QFETCH(QString, prefix);
        QFETCH(QStringList, settings);
        test::MainWindowFixture f;
        // An overdue invoice due yesterday, so that the reminder command is available.
        f.document(1, 2, true, {{"due", f.clock.now().addDays(-1)}});
        f.defaults.setValue(settings[0], QStringLiteral("Reminder title"));
        f.defaults.setValue(settings[1], QStringLiteral("Pay\nnow"));
        f.defaults.setValue(settings[3], QStringLiteral("Footer"));
        // The QByteArray from toLatin1() lives until the end of the full expression, so the
        // pointer stays valid for the call.
        f.trigger(command.toLatin1().constData());
        TextSheet *sheet = prefix == QLatin1String("reminder") ? f.window.reminderSheet() : f.window.slipSheet();
        QVERIFY(sheet->isVisible());
        const ModeTexts texts = sheet->texts();
        QCOMPARE(texts.letterTitle, QStringLiteral("Reminder title"));
        QCOMPARE(texts.conditions, QStringLiteral("Pay\nnow"));
        // An unset setting gives an empty text.
        QCOMPARE(texts.miscellaneous, QString()); // missing setting
        QCOMPARE(texts.footer, QStringLiteral("Footer"));
        // Each sheet has its own cancel button name; clicking it must hide the sheet.
        sheet->findChild<QPushButton *>(prefix == QLatin1String("reminder") ? QStringLiteral("cancelReminderSheet:")
                                                                            : QStringLiteral("cancelSlipSheet:"))
            ->click();
        QVERIFY(!sheet->isVisible());
    }

    // With the preview window open, the reminder command closes the preview and does not show the
    // reminder sheet.
    void reminderWithThePreviewOpenOnlyClosesThePreview()
    {
        test::MainWindowFixture f;
        f.document(1, 2, true, {{"due", f.clock.now().addDays(-1)}});
        QWidget preview;
        f.window.setPreviewWindow(&preview);
        preview.show();
        f.trigger("openReminderSheet:");
        QVERIFY(!preview.isVisible());
        QVERIFY(!f.window.reminderSheet()->isVisible());
    }

    // Selecting a document closes an open preview and calls the report's refresh exactly once.
    void selectionChangeClosesThePreviewAndRefreshesTheReport()
    {
        test::MainWindowFixture f;
        QWidget preview, report;
        int reports = 0;
        f.window.setPreviewWindow(&preview);
        f.window.setReportWindow(&report, [&reports] { ++reports; });
        preview.show();
        report.show();
        f.document(1, 0);
        QVERIFY(!preview.isVisible());
        QCOMPARE(reports, 1);
    }

    // The assistant and the e-invoicing notice are both due at a first launch: the notice waits for the assistant,
    // and for the question about the manual that closing the assistant asks, and shows after them.
    void firstLaunchShowsOneSheetAtATime()
    {
        // The real start-up runs here. Only the ManualScheduler decides when its delayed steps
        // happen.
        FirstLaunch run;
        run.launch();
        SheetQueue *sheets = SheetQueue::of(&run.window);
        // After 0.36 s the assistant is shown and is the sheet queue's current sheet.
        run.scheduler.advance(0.36);
        QVERIFY(run.assistant.isVisible());
        QCOMPARE(sheets->current(), &run.assistant);
        // Another 0.4 s queues the notice (one sheet waiting) but shows no message box.
        run.scheduler.advance(0.4);
        QCOMPARE(sheets->waiting(), size_t(1));
        QVERIFY(run.visibleAlerts().isEmpty());

        QStringList shownDuringTheQuestion;
        // The timer fires after 100 ms while the question raised by closing the assistant is still
        // on screen. It records the visible alerts, which must be that question only, then clicks
        // the refusal button.
        QTimer::singleShot(100, &run.window, [&] {
            shownDuringTheQuestion = run.visibleAlerts();
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *question = qobject_cast<QMessageBox *>(widget); question && question->text() == "RTFM")
                    for (QAbstractButton *button : question->buttons())
                        if (button->text() == QStringLiteral("No, I prefer to suffer in silence."))
                            button->click();
        });
        // Clicking the close button raises the question; this call returns only after the timer
        // has answered it.
        QTest::mouseClick(run.assistant.findChild<QPushButton *>(QStringLiteral("closeAssi:")), Qt::LeftButton);
        QCOMPARE(shownDuringTheQuestion, QStringList{QStringLiteral("RTFM")});
        // QTRY_COMPARE keeps the event loop running until the notice appears or the timeout
        // passes.
        QTRY_COMPARE(run.visibleAlerts(), QStringList{QStringLiteral("Keft and E-Invoicing")});
        // The notice is modal to its window, as a sheet is, and it is rejected so that the test
        // leaves nothing open.
        QCOMPARE(sheets->current()->windowModality(), Qt::WindowModal);
        QVERIFY(!run.assistant.isVisible());
        sheets->current()->reject();
    }

    // A launch with documents opens on the first one listed, its tabs filled.
    void launchSelectsTheFirstDocumentListed()
    {
        // The store is written before launch at the path start-up reads. The inner block closes
        // the context before the launch.
        FirstLaunch run;
        {
            QString error;
            QDir().mkpath(storepaths::applicationFilesFolder(run.home.path()));
            auto context = ObjectContext::open(storepaths::storeFileFor(false, {}, run.home.path()), &error);
            QVERIFY2(context, qPrintable(error));
            // Dates of the 2nd, 3rd and 1st of March are inserted in that order. The test expects
            // the latest date, "Client 3", as the first listed row.
            for (const int day : {2, 3, 1}) {
                Record *document = context->insert(QStringLiteral("Invoice"));
                document->setValue(QStringLiteral("kind"), 1);
                document->setValue(QStringLiteral("customerName"), QStringLiteral("Client %1").arg(day));
                document->setValue(QStringLiteral("date"), QDateTime(QDate(2025, 3, day), QTime(9, 0), Qt::UTC));
            }
            QVERIFY2(context->save(&error), qPrintable(error));
        }
        // Set before launch, so start-up reads it from the defaults.
        run.defaults.setValue(QStringLiteral("isAssiDone"), true);
        run.launch();
        auto *list = run.window.findChild<QListView *>(QStringLiteral("invoicesTableView"));
        // Launch selects exactly row 0, and the client name field shows that document.
        QCOMPARE(list->selectionModel()->selectedRows(), QModelIndexList{list->model()->index(0, 0)});
        QCOMPARE(run.session.currentInvoice()->text(QStringLiteral("customerName")), QStringLiteral("Client 3"));
        QCOMPARE(run.window.findChild<QLineEdit *>(QStringLiteral("clientName"))->text(), QStringLiteral("Client 3"));
        // After 0.11 s the stored tab index is 2.
        run.scheduler.advance(0.11);
        QCOMPARE(run.defaults.integer(QStringLiteral("mainTabIndex")), 2);
    }

    // Quit and closing the window both emit quitRequested. close() returns false, so the window
    // stays open and the decision is left to the quit.
    void quitAndClosingTheWindowAskToQuit()
    {
        test::MainWindowFixture f;
        QSignalSpy quit(&f.window, &MainWindow::quitRequested);
        f.trigger("terminate:");
        QCOMPARE(quit.count(), 1);
        QVERIFY(!f.window.close()); // the close is refused; the quit decides
        QCOMPARE(quit.count(), 2);
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.action("terminate:")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    }

    // The factory is called once. Closing the window only hides it, and the second command shows
    // the same widget. The QPointer would be null if the widget had been deleted.
    void preferencesWindowIsMadeOnceAndKept()
    {
        test::MainWindowFixture f;
        int made = 0;
        QPointer<QWidget> preferences;
        f.window.setPreferencesWindowFactory([&]() -> QWidget * {
            ++made;
            preferences = new QWidget(&f.window, Qt::Window);
            return preferences;
        });
        f.trigger("showPreferences:");
        QVERIFY(preferences && preferences->isVisible());
        preferences->close();
        f.trigger("showPreferences:");
        QCOMPARE(made, 1);
        QVERIFY(preferences->isVisible());
    }

    // Every action needs an object name and text. Every field, combo box and button needs an
    // object name and an accessible name.
    void everyControlIsNamedForScreenReaders()
    {
        test::MainWindowFixture f;
        for (QAction *action : f.window.actions().actions()) {
            QVERIFY(!action->objectName().isEmpty());
            QVERIFY2(!action->text().isEmpty(), qPrintable(action->objectName()));
        }
        for (QWidget *widget : f.window.findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(widget) && !qobject_cast<QPlainTextEdit *>(widget)
                && !qobject_cast<QComboBox *>(widget) && !qobject_cast<QAbstractButton *>(widget))
                continue;
            // Qt's own children are skipped: the table's corner button, the inner widgets of combo
            // boxes and tool buttons named with a "qt_" prefix.
            if (widget->inherits("QTableCornerButton") || (widget->parent() && widget->parent()->inherits("QComboBox")))
                continue;
            if (qobject_cast<QToolButton *>(widget) && widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString what = widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className();
            QVERIFY2(!widget->objectName().isEmpty(), qPrintable(what));
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(what));
            // A button's accessible name is its text without the '&' mnemonic markers, so "&Save"
            // must read "Save".
            if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty())
                QCOMPARE(button->accessibleName(), QString(button->text()).remove(QLatin1Char('&')));
        }
    }

    // The expected order of fields the Tab key visits on each tab.
    void tabKeyWalksThroughTheFields_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<qint64>("status");
        QTest::newRow("address") << 0
                                 << QStringList{"numberView", "clientName", "addressView", "clientNumberView",
                                                "titleView", "subjectView"}
                                 << qint64(0);
        // The paid fields show once they apply: an invoice being created has neither.
        QTest::newRow("info, created") << 2
                                       << QStringList{"dateView", "dueDateView", "dispatchedNumberView",
                                                      "statusPopUp", "setDispatchedButton", "notesView",
                                                      "conditionsView", "miscView", "footerView"}
                                       << qint64(0);
        // On a partly paid invoice the paid amount and paid date fields are visited between the
        // status control and the dispatch button.
        QTest::newRow("info, partly paid") << 2
                                           << QStringList{"dateView", "dueDateView", "dispatchedNumberView",
                                                          "statusPopUp", "paidAmountViewView", "paidDateView",
                                                          "setDispatchedButton", "notesView", "conditionsView",
                                                          "miscView", "footerView"}
                                           << qint64(4);
    }
    // The window must be active, or the keys would not reach the focused field.
    void tabKeyWalksThroughTheFields()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, fields);
        QFETCH(qint64, status);
        test::MainWindowFixture f;
        f.document(1, status);
        f.window.setSelectedToolbarItem(tab);
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // Only the first field is focused by hand. From there, each step checks where the focus is
        // and then presses Tab.
        f.child(fields.first().toLatin1())->setFocus(Qt::OtherFocusReason);
        for (const QString &field : fields) {
            QCOMPARE(QApplication::focusWidget()->objectName(), field);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    // Each command with the key sequence it must have.
    void standardShortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys");
        QTest::newRow("new invoice") << "addInvoice:" << "Ctrl+N";
        QTest::newRow("undo") << "undo:" << "Ctrl+Z";
        QTest::newRow("redo") << "redo:" << "Ctrl+Shift+Z";
        QTest::newRow("quit") << "terminate:" << "Ctrl+Q";
        QTest::newRow("close") << "performClose:" << "Ctrl+W";
        QTest::newRow("preferences") << "showPreferences:" << "Ctrl+,";
        QTest::newRow("help") << "openManuals:" << "F1";
    }
    void standardShortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QString, keys);
        test::MainWindowFixture f;
        // The sequence is compared as a QKeySequence built from the portable string form.
        QCOMPARE(f.action(action.toLatin1())->shortcut(), QKeySequence(keys));
        // Typed into the window, Ctrl+N makes a document.
        if (action == u"addInvoice:") {
            f.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f.window));
            QTest::keySequence(&f.window, QKeySequence(keys));
            // The fixture starts with no documents here, so Ctrl+N must leave exactly one.
            QCOMPARE(f.session.invoicesController.arrangedObjects().size(), 1);
        }
    }

    // A sheet over the main window paints its own background and frame and sits centred over the window's top.
    void sheetsAreOpaqueFramedAndCentredOverTheWindow()
    {
        // Raises an alert through a second WidgetAlerts on the fixture's window and reads it back
        // as the queue's current sheet.
        test::MainWindowFixture f;
        WidgetAlerts alerts(&f.window);
        alerts.showSheet({QStringLiteral("Title"), QStringLiteral("Message"), {QStringLiteral("OK")}}, nullptr);
        QDialog *sheet = SheetQueue::of(&f.window)->current();
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        // The sheet paints its own fully opaque background.
        QVERIFY(sheet->autoFillBackground());
        QCOMPARE(sheet->palette().color(QPalette::Window).alpha(), 255);
        QWidget *frame = sheet->findChild<QWidget *>(QStringLiteral("sheetFrame"));
        QVERIFY(frame && frame->isVisible());
        // The sheetFrame child covers the whole sheet.
        QCOMPARE(frame->geometry(), sheet->rect());
        // Its frame (the desktop may add one) centred across the window's; odd widths round.
        QVERIFY(qAbs(sheet->frameGeometry().center().x() - f.window.frameGeometry().center().x()) <= 1);
        // The sheet's top is at the global top of the window's central widget.
        QCOMPARE(sheet->pos().y(), f.window.centralWidget()->mapToGlobal(QPoint(0, 0)).y());
        sheet->reject();
    }

    // The toolbar's buttons are named after their actions and read as the action's current label.
    void toolbarButtonsFollowTheirActions()
    {
        // The label is updated with a delay; calling delayedToolbarLabel directly applies it now,
        // so the selected quote reads "Delete Quote".
        test::MainWindowFixture f;
        f.document(0, 0);
        f.window.delayedToolbarLabel();
        auto *remove = f.child<QToolButton>("deleteInvoice:");
        QCOMPARE(remove->accessibleName(), QStringLiteral("Delete Quote"));
        f.trigger("openFilterPopover:");
        f.window.popovers().frame(Popover::Filter)->findChild<QPushButton *>(QStringLiteral("selectFilterAction:3"))->click();
        // Once a filter is on, the filter button reads "Filter On".
        QCOMPARE(f.child<QToolButton>("openFilterPopover:")->accessibleName(), QStringLiteral("Filter On"));
    }

    // A sent invoice's printed texts refuse what is typed into them and say why; the quote, and the invoice set back
    // to created, take it. Payment and dispatch stay open on a sent invoice.
    void sentInvoiceFieldsRefuseTyping_data()
    {
        // Invoices with status 1 to 4 are locked. An invoice being created is not locked, and a
        // quote is not locked even at status 1.
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("locked");
        QTest::newRow("invoice created") << qint64(1) << qint64(0) << false;
        for (qint64 status = 1; status <= 4; ++status)
            QTest::addRow("invoice, status %lld", status) << qint64(1) << status << true;
        QTest::newRow("quote, status 1") << qint64(0) << qint64(1) << false;
    }
    void sentInvoiceFieldsRefuseTyping()
    {
        QFETCH(qint64, kind);
        QFETCH(qint64, status);
        QFETCH(bool, locked);
        test::MainWindowFixture f;
        // Title and dispatch number start filled, so each field has a value to compare against.
        Record *document = f.document(kind, status, true, {{"title", "Invoice"}, {"dispatchNumber", "D-1"}});
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        struct Field
        {
            int tab;
            const char *outlet;
            const char *attribute;
        };
        // Each printed field with its tab and the attribute it writes. "2025-05-05" is a valid
        // date, so any refusal of the date fields comes from the lock and not from parsing.
        const Field fields[] = {{0, "numberView", "number"},       {0, "clientName", "customerName"},
                                {0, "addressView", "address"},     {0, "clientNumberView", "clientNumber"},
                                {0, "titleView", "title"},         {0, "subjectView", "subject"},
                                {2, "dateView", "date"},           {2, "dueDateView", "due"},
                                {2, "notesView", "notes"},         {2, "conditionsView", "conditions"},
                                {2, "miscView", "misc1"},          {2, "footerView", "footer"}};
        auto *hint = f.child<QLabel>("fieldHint");
        for (const Field &entry : fields) {
            f.window.setSelectedToolbarItem(entry.tab);
            QWidget *field = f.child(entry.outlet);
            const QString attribute = QLatin1String(entry.attribute);
            const QVariant before = document->value(attribute);
            auto *line = qobject_cast<QLineEdit *>(field);
            // Reads what the field shows, as a line edit or a plain text edit.
            auto shown = [line, field] {
                return line ? line->text() : qobject_cast<QPlainTextEdit *>(field)->toPlainText();
            };
            const QString shownBefore = shown();
            field->setFocus();
            if (line)
                line->selectAll();
            QTest::keyClicks(field, QStringLiteral("2025-05-05"));
            // The edit is ended with commitEditing instead of Return, since Return adds a line
            // break in the plain text edits.
            f.window.commitEditing();
            // The value stays unchanged exactly when the invoice is locked; unlocked documents
            // take the new text.
            QVERIFY2((document->value(attribute) == before) == locked, entry.outlet);
            if (locked)
                QCOMPARE(shown(), shownBefore);
            if (locked) {
                // A locked field shows the hint saying the invoice is already sent.
                QVERIFY2(hint->isVisible() && hint->text().contains(QLatin1String("marked as already sent")),
                         entry.outlet);
                // Hidden again, so the next field's check only passes if that field shows the hint
                // itself.
                hint->hide();
            }
        }
        // What follows the sending can be written on a sent invoice too.
        f.window.setSelectedToolbarItem(2);
        // The dispatch number is written even on a locked invoice.
        auto *dispatch = f.child<QLineEdit>("dispatchedNumberView");
        dispatch->setFocus();
        dispatch->selectAll();
        QTest::keyClicks(dispatch, QStringLiteral("D-2"));
        QTest::keyClick(dispatch, Qt::Key_Return);
        QCOMPARE(document->text(QStringLiteral("dispatchNumber")), QStringLiteral("D-2"));
        if (!locked)
            return;
        // Set back to created, the invoice can be changed again.
        auto *statusControl = f.child<QComboBox>("statusPopUp");
        // Choosing Created again unlocks the invoice, and a new title is then taken.
        statusControl->setCurrentIndex(0);
        emit statusControl->activated(0);
        f.window.setSelectedToolbarItem(0);
        f.window.activateWindow();
        f.child("titleView")->setFocus();
        f.child<QLineEdit>("titleView")->selectAll();
        QTest::keyClicks(f.child("titleView"), QStringLiteral("Corrected"));
        QTest::keyClick(f.child("titleView"), Qt::Key_Return);
        QCOMPARE(document->text(QStringLiteral("title")), QStringLiteral("Corrected"));
    }

    // The paid date belongs to a paid or partly paid invoice, the paid amount to a partly paid one.
    void paidFieldsShowForTheirStatuses_data()
    {
        // Paid date for statuses 3 and 4, paid amount for 4 only.
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("paidDate");
        QTest::addColumn<bool>("paidAmount");
        QTest::newRow("created") << qint64(0) << false << false;
        QTest::newRow("sent") << qint64(1) << false << false;
        QTest::newRow("overdue") << qint64(2) << false << false;
        QTest::newRow("paid") << qint64(3) << true << false;
        QTest::newRow("partly paid") << qint64(4) << true << true;
    }
    void paidFieldsShowForTheirStatuses()
    {
        QFETCH(qint64, status);
        test::MainWindowFixture f;
        f.document(1, 0);
        f.window.setSelectedToolbarItem(2);
        // Chosen in the status control, as a user does.
        auto *statusControl = f.child<QComboBox>("statusPopUp");
        // Chosen through the control, with activated emitted by hand as a user's choice would emit
        // it.
        statusControl->setCurrentIndex(int(status));
        emit statusControl->activated(int(status));
        // QTEST compares the value with the data column of that name.
        QTEST(f.child("paidDateView")->isVisible(), "paidDate");
        QTEST(f.child("paidAmountViewView")->isVisible(), "paidAmount");
        // Their labels come and go with them.
        for (const char *name : {"paidDateView", "paidAmountViewView"}) {
            // Every label whose buddy is one of these fields must be exactly as visible as that
            // field.
            QWidget *field = f.child(name);
            for (QLabel *label : f.window.findChildren<QLabel *>())
                if (label->buddy() == field)
                    QCOMPARE(label->isVisible(), field->isVisible());
        }
    }

    // The toolbar commands a user reaches without the mouse, from wherever the focus is in the window.
    void toolbarCommandsHaveKeys_data()
    {
        // The key sequence and the popover it must open.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("popover");
        QTest::newRow("client") << "Ctrl+Shift+C" << int(Popover::Address);
        QTest::newRow("add item") << "Ctrl+I" << int(Popover::Item);
        QTest::newRow("shipping") << "Ctrl+Shift+S" << int(Popover::Shipping);
        QTest::newRow("discount") << "Ctrl+Shift+D" << int(Popover::Discount);
    }
    void toolbarCommandsHaveKeys()
    {
        QFETCH(QString, keys);
        QFETCH(int, popover);
        test::MainWindowFixture f;
        f.document(1, 0);
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.window.setSelectedToolbarItem(0);
        // The focus starts in an ordinary text field. The shortcuts must reach the window from
        // there.
        f.child("subjectView")->setFocus();
        QTest::keySequence(&f.window, QKeySequence(keys));
        QVERIFY(f.window.popovers().isShown(Popover(popover)));
    }

    // A command that leaves the user a field to fill puts the keyboard there: the window's own fields, reached
    // without looking them up by name.
    void commandsFocusTheirField_data()
    {
        // The tab to start on, the command and the field expected to get the focus.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::newRow("new invoice") << 2 << "addInvoice:" << "clientName";
        QTest::newRow("set dispatched") << 2 << "setDispatched:" << "dispatchedNumberView";
        // The address popover's OK button is clicked; the focus then goes to subjectView.
        QTest::newRow("client taken") << 0 << "showAddressPopover:" << "subjectView";
    }
    void commandsFocusTheirField()
    {
        QFETCH(int, tab);
        QFETCH(QString, command);
        QFETCH(QString, field);
        test::MainWindowFixture f;
        f.document(1, 0);
        f.window.setSelectedToolbarItem(tab);
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // The focus starts in the list, so any move into the field comes from the command.
        f.child("invoicesTableView")->setFocus();
        f.trigger(command.toLatin1().constData());
        if (f.window.popovers().isShown(Popover::Address))
            f.window.popovers().frame(Popover::Address)->findChild<QPushButton *>("addressPopoverOKButton")->click();
        // QTRY_COMPARE is used because the focus may move after a later turn of the event loop.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), field);
    }

    // Ctrl+Shift+E triggers the e-invoice action exactly once, counted by the spy.
    void eInvoiceAndStatusHaveKeys()
    {
        test::MainWindowFixture f;
        f.document(1, 0);
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QSignalSpy eInvoice(f.action("evoiceActionToolbar:"), &QAction::triggered);
        f.child("titleView")->setFocus();
        QTest::keySequence(&f.window, QKeySequence(QStringLiteral("Ctrl+Shift+E")));
        QCOMPARE(eInvoice.size(), 1);
        // The status control is one key away, its choices open; Down and Return choose "Sent".
        QTest::keySequence(&f.window, QKeySequence(QStringLiteral("Ctrl+Shift+T")));
        // Ctrl+Shift+T switches to the info tab (index 2) and opens the status control's list.
        auto *status = f.child<QComboBox>("statusPopUp");
        QCOMPARE(f.child<QStackedWidget>("mainTabView")->currentIndex(), 2);
        QTRY_VERIFY(status->view()->isVisible());
        // Down moves from Created (0) to Sent (1), and Return chooses it.
        QTest::keyClick(status->view(), Qt::Key_Down);
        QTest::keyClick(status->view(), Qt::Key_Return);
        QCOMPARE(f.session.currentInvoice()->integer(QStringLiteral("status")), qint64(1));
        // After the choice, the focus comes back to the status control.
        QTRY_VERIFY(status->hasFocus());
    }

    // The items table shows each line's net amount in parentheses while the documents print it, and its taxes
    // faint while the documents do not print them.
    void itemsTableFollowsTheLineSettings_data()
    {
        // One row where the documents print the line amounts, one where they do not.
        QTest::addColumn<bool>("shown");
        QTest::newRow("printed") << true;
        QTest::newRow("not printed") << false;
    }
    void itemsTableFollowsTheLineSettings()
    {
        QFETCH(bool, shown);
        test::MainWindowFixture f;
        Record *invoice = f.document(1, 0);
        // An item with net 200.5, tax 38.1 and total 238.6. rearrange() lets the items controller
        // pick it up.
        Record *item = f.context->insert(QStringLiteral("Item"));
        item->setValue(QStringLiteral("subAmount"), 200.5);
        item->setValue(QStringLiteral("tax1Amount"), 38.1);
        item->setValue(QStringLiteral("amount"), 238.6);
        invoice->addToSet(QStringLiteral("items"), item);
        f.session.itemsController.rearrange();
        f.window.setSelectedToolbarItem(1);
        // Set after the items tab is shown, so the table must follow a settings change rather than
        // only its starting state.
        f.defaults.setValue(QStringLiteral("showItemSubAmount"), shown);
        f.defaults.setValue(QStringLiteral("showSingleTaxAmounts"), shown);
        const QAbstractItemModel *table = f.child<QTableView>("itemsTableView")->model();
        int net = -1, tax = -1;
        // Columns are found by their header titles, not by position.
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString title = table->headerData(column, Qt::Horizontal).toString();
            if (title == QLatin1String("Net"))
                net = column;
            else if (title == QLatin1String("Tax"))
                tax = column;
        }
        QVERIFY(net >= 0 && tax >= 0);
        // When printed, the net reads "(200.50)": two decimals, in parentheses. Otherwise the cell
        // is empty.
        QCOMPARE(table->index(0, net).data().toString(), shown ? QStringLiteral("(200.50)") : QString());
        QCOMPARE(table->index(0, tax).data().toString(), QStringLiteral("38.10"));
        const QPalette palette = QGuiApplication::palette();
        // The tax always shows; its colour is the window text colour when printed and the
        // placeholder colour when not.
        QCOMPARE(table->index(0, tax).data(Qt::ForegroundRole).value<QColor>(),
                 palette.color(shown ? QPalette::WindowText : QPalette::PlaceholderText));
    }

    // A screen reader's "Toggle" on a tab button changes the tab, as a click does.
    void accessibleToggleOfATabButtonChangesTheTab()
    {
        // Installed before the fixture, so the window's buttons are built with these interfaces in
        // place.
        installAccessibleInterfaces();
        test::MainWindowFixture f;
        f.document(1, 0);
        auto *tabs = f.child<QStackedWidget>("mainTabView");
        for (const auto &[item, index] : {std::pair{"itemsItem", 1}, {"infoItem", 2}, {"addressItem", 0}}) {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(f.child(item));
            QVERIFY(button && button->actionInterface());
            const QStringList actions = button->actionInterface()->actionNames();
            QVERIFY2(actions.contains(QAccessibleActionInterface::toggleAction()), qPrintable(actions.join(',')));
            button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QCOMPARE(tabs->currentIndex(), index);
            QVERIFY(button->state().checked);
            // Toggling the tab already shown leaves it shown.
            button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QCOMPARE(tabs->currentIndex(), index);
            QVERIFY(qobject_cast<QToolButton *>(f.child(item))->isChecked());
        }
    }
};

// Creates the QApplication and runs every private slot, each with the rows of its _data slot. The
// moc include below is needed because the test class is declared with Q_OBJECT in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
