// The preferences window as a user works it: every field stored under its key and following the settings, the
// panes from the toolbar, the footer font, the custom data folder and the Design pane.

#include "app/services/widgetalerts.h"
#include "app/translations.h"
#include "preferences/designs/designlibrary.h"
#include "preferences/window/preferencefields.h"
#include "preferences/window/designpane.h"
#include "preferences/window/preferenceswindow.h"
#include "records/backup/storebackups.h"
#include "records/plist/plistfile.h"
#include "records/services/applicationcontrol.h"
#include "records/store/record.h"
#include "records/storelocation/storecontroller.h"
#include "records/storelocation/storepaths.h"
#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingapplicationcontrol.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "../records/sessionfixture.h"

#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

#include <deque>

using namespace keft;

namespace {

// Alerts of one window as the desktop shows them: a modal alert answers before it returns, a sheet only when the
// user gets to it (answer()), long after the call that showed it.
class LaterSheets final : public Alerts {
public:
    int runModal(const Alert &alert) override
    {
        // A modal alert is recorded and answered at once with DefaultButton, the way a modal
        // dialog returns.
        shown.push_back(alert);
        return DefaultButton;
    }
    void showSheet(const Alert &alert, std::function<void(int)> done) override
    {
        // A sheet is recorded, but its callback is only queued; nothing is answered until answer()
        // is called.
        shown.push_back(alert);
        waiting.push_back(std::move(done));
    }
    // Answers the oldest waiting sheet first (first in, first out). It must only be called while
    // at least one sheet is waiting.
    void answer(int button)
    {
        // The callback is moved out and popped before it runs, so it stays alive after the pop,
        // and a callback that shows another sheet finds the queue already consistent.
        const std::function<void(int)> done = std::move(waiting.front());
        waiting.pop_front();
        done(button);
    }

    // Every alert in the order shown, modal and sheet alike.
    std::vector<Alert> shown;
    // Callbacks of sheets not yet answered, oldest at the front.
    std::deque<std::function<void(int)>> waiting;
};

// The titles a design list shows, in its order.
QStringList titlesOf(const ListController &designs)
{
    QStringList titles;
    // Follows arrangedObjects, so the list has the controller's sorted order, not the order of
    // insertion.
    for (const Record *design : designs.arrangedObjects())
        titles << design->text("title");
    return titles;
}

// Members are built in declaration order: the session first, then the defaults registration, then
// the counters and hooks the window's lambdas reach through this, and the window last, so
// everything it calls into already exists.
struct WindowFixture {
    test::SessionFixture session;
    // The application registers its defaults before any window binds to them.
    bool registered = registerEnglishDefaults(session.defaults);
    // Counts calls of the window's first hook, the path-change one.
    int pathChanges = 0;
    // The initial font handed to the font hook on each call.
    QList<QFont> fontPanelStarts;
    // What the font hook returns; reset to nullopt to act as a cancelled font panel.
    std::optional<QString> pickedFont = QStringLiteral("DejaVu Serif");
    // A non-owning pointer, set only when the window asks its alerts hook for alerts; tests read
    // the shown alerts and answer sheets through it.
    LaterSheets *windowAlerts = nullptr;
    QWidget *alertsWindow = nullptr;
    // Hooks are positional: slot 1 is the path-change hook, slot 5 the font panel, slot 9 the
    // alerts factory for a given window; the rest are left empty or null.
    PreferencesWindow window{session.session, PreferencesWindow::Hooks{
                                                  [this] { ++pathChanges; }, {}, {}, {},
                                                  [this](const QFont &initial) {
                                                      fontPanelStarts.append(initial);
                                                      return pickedFont;
                                                  },
                                                  nullptr, {}, {},
                                                  [this](QWidget *window) {
                                                      // Ownership of the alerts passes to the window
                                                      // through the unique_ptr; the fixture also notes
                                                      // which window asked for them.
                                                      auto alerts = std::make_unique<LaterSheets>();
                                                      windowAlerts = alerts.get();
                                                      alertsWindow = window;
                                                      return alerts;
                                                  }}};

    // Shown and active, as a user has it before pressing keys.
    bool showActive()
    {
        window.show();
        window.activateWindow();
        // Returns false when the window never becomes active, so callers wrap it in QVERIFY.
        return QTest::qWaitForWindowActive(&window);
    }

    QToolBar *toolbar() const { return window.findChild<QToolBar *>(); }

    static bool registerEnglishDefaults(UserDefaults &settings)
    {
        // The English defaults come from the application's resource plist.
        QFile file(":/defaults/defaultPrefsEnglish.plist");
        QVariant defaults;
        // The plist is parsed only if the file opened. On failure, defaults stays an invalid
        // variant whose toMap() is empty, so nothing is registered and false is returned.
        const bool read = file.open(QIODevice::ReadOnly) && plist::readAny(file.readAll(), &defaults, nullptr);
        settings.registerDefaults(defaults.toMap());
        return read;
    }
};

// One run of the application in a temporary home folder: the real store, its move and its complete backup behind
// the window, as the application wires them, with every service faked.
struct MoveRun {
    // The temporary home holds the prefs file, the default store and the target folders, and
    // everything in it is removed with the run.
    QTemporaryDir home;
    UserDefaults defaults{home.filePath("prefs.plist")};
    // A fixed time, so anything that depends on the clock comes out the same on every run.
    FixedClock clock{QDateTime(QDate(2026, 1, 5), QTime(9, 0))};
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    RecordingApplicationControl application;
    Session session{defaults, {clock, scheduler, alerts, panels, desktop, log}};
    // The lambda captures this rather than backups, which is declared and built after store; it
    // reaches backups only when the store invokes it.
    StoreController store{session, application, home.path(), {{}, [this] { backups.backupCompleteKeftData(); }}};
    // The backups work on the store's live store, so a complete backup holds the data saved before
    // the move.
    StoreBackups backups{session, store.liveStore(), home.path()};
    // The window's only hook routes the path change into the store, so toggling the switch drives
    // the real move.
    PreferencesWindow window{session, PreferencesWindow::Hooks{[this] { store.customPathChanged(); }}};
};

QStringList invoiceNumbers(const QString &storeFile)
{
    // A missing file gives the marker "(no store)", so a missing store is told apart from a store
    // with no invoices.
    if (!QFileInfo::exists(storeFile))
        return {"(no store)"};
    QString error;
    const std::unique_ptr<ObjectContext> context = ObjectContext::open(storeFile, &error);
    QStringList numbers;
    // If the store cannot be opened, the loop runs over an empty list and an empty list is
    // returned.
    for (Record *invoice : context ? context->fetchAll("Invoice") : QList<Record *>())
        numbers << invoice->text("number");
    return numbers;
}

void writeStoreWithInvoice(const QString &storeFile, const QString &number)
{
    QString error;
    const std::unique_ptr<ObjectContext> context = ObjectContext::open(storeFile, &error);
    // A failing QVERIFY in this void helper returns from the helper only; the calling test goes
    // on.
    QVERIFY2(context, qPrintable(error));
    context->insert("Invoice")->setValue("number", number);
    QVERIFY2(context->save(&error), qPrintable(error));
}

const PreferenceField *field(const QString &key)
{
    // A linear search by key; nullptr when no field has it. Callers pass keys taken from the same
    // list.
    for (const PreferenceField &f : preferenceFields())
        if (QLatin1String(f.key()) == key)
            return &f;
    return nullptr;
}

} // namespace

class TestPreferencesWindow : public QObject {
    Q_OBJECT
private slots:
    void everyFieldRoundTrips_data()
    {
        QTest::addColumn<QString>("key");
        // One data row per preference field, tagged with its key.
        for (const PreferenceField &f : preferenceFields())
            QTest::newRow(f.key()) << QString::fromLatin1(f.key());
    }

    void everyFieldRoundTrips()
    {
        QFETCH(QString, key);
        WindowFixture fixture;
        // Dereferenced directly, since every key in the data comes from preferenceFields().
        const PreferenceField &f = *field(key);
        UserDefaults &settings = fixture.session.defaults;
        fixture.window.changePanes(f.pane);
        QWidget *control = fixture.window.findChild<QWidget *>(f.objectName());
        QVERIFY(control);
        // Every control must carry an accessible name.
        QVERIFY(!control->accessibleName().isEmpty());
        // The user enters a value: it is stored under the key.
        switch (f.kind) {
        case PreferenceField::Line: {
            auto *edit = qobject_cast<QLineEdit *>(control);
            // Select all first, so the typed text replaces the current value instead of being
            // appended.
            edit->selectAll();
            QTest::keyClicks(edit, "Typed");
            QCOMPARE(settings.object(key), QVariant("Typed"));
            // The binding works both ways: a value set from outside the window shows in the
            // control.
            settings.setValue(key, "From elsewhere");
            QCOMPARE(edit->text(), "From elsewhere");
            break;
        }
        case PreferenceField::Text: {
            auto *edit = qobject_cast<QPlainTextEdit *>(control);
            edit->selectAll();
            QTest::keyClicks(edit, "one");
            // Return in the plain-text edit inserts a line break, so "one", Return, "two" is
            // stored as "one\ntwo".
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, "two");
            QCOMPARE(settings.object(key), QVariant("one\ntwo"));
            settings.setValue(key, "a\nb");
            QCOMPARE(edit->toPlainText(), "a\nb");
            break;
        }
        case PreferenceField::Check: {
            auto *box = qobject_cast<QCheckBox *>(control);
            const bool before = settings.boolean(key);
            fixture.session.panels.answerNext(fixture.session.dir.path());  // the own data folder asks for one
            QCOMPARE(box->isChecked(), before);
            // One click stores the opposite of the earlier value, and setting the earlier value
            // back unchecks or rechecks the box.
            box->click();
            QCOMPARE(settings.object(key), QVariant(!before));
            settings.setValue(key, before);
            QCOMPARE(box->isChecked(), before);
            break;
        }
        case PreferenceField::Number: {
            auto *spin = qobject_cast<QSpinBox *>(control);
            spin->selectAll();
            QTest::keyClicks(spin, "42");
            // Typing 42 stores it as a number, compared here as a 64-bit integer.
            QCOMPARE(settings.object(key).toLongLong(), 42);
            settings.setValue(key, 7);
            QCOMPARE(spin->value(), 7);
            break;
        }
        case PreferenceField::Percent: {
            auto *spin = qobject_cast<QDoubleSpinBox *>(control);
            // The spin box shows percent, the setting holds a fraction: 19 shown is stored as
            // 0.19, and 0.07 stored shows as 7.0.
            spin->setValue(19);
            QCOMPARE(settings.real(key), 0.19);
            settings.setValue(key, 0.07);
            QCOMPARE(spin->value(), 7.0);
            break;
        }
        case PreferenceField::Choice: {
            auto *combo = qobject_cast<QComboBox *>(control);
            // The setting holds the chosen index, not the text: the last entry stores count-1, and
            // storing 1 selects the second entry.
            const int last = combo->count() - 1;
            QCOMPARE(combo->count(), int(f.choices.size()));
            combo->setCurrentIndex(last);
            QCOMPARE(settings.object(key).toLongLong(), last);
            settings.setValue(key, 1);
            QCOMPARE(combo->currentIndex(), 1);
            break;
        }
        case PreferenceField::Image: {
            // A picture file chosen is stored as its bytes; a file that is no picture is refused with an alert.
            auto *picture = control->findChild<QLabel *>();
            auto *choose = control->findChild<QPushButton *>("chooseLogo");
            auto *remove = control->findChild<QPushButton *>("removeLogo");
            QVERIFY(!remove->isEnabled());
            // A file named .png whose content is plain text is refused: the key stays unset and
            // exactly one alert is shown.
            const QString notAPicture = fixture.session.dir.filePath("notes.png");
            QFile text(notAPicture);
            QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
            text.close();
            fixture.session.panels.answerNext(notAPicture);
            choose->click();
            QVERIFY(!settings.contains(key));
            QCOMPARE(fixture.session.alerts.shown().size(), size_t(1));
            QCOMPARE(fixture.session.alerts.shown().back().title, "The image could not be read.");
            const QString logoFile = fixture.session.dir.filePath("logo.png");
            // A 40×20 red image saved as PNG is chosen; the stored value equals the file's bytes
            // exactly, and remove becomes enabled.
            QImage logo(40, 20, QImage::Format_RGB32);
            logo.fill(Qt::red);
            QVERIFY(logo.save(logoFile));
            fixture.session.panels.answerNext(logoFile);
            choose->click();
            QFile saved(logoFile);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(settings.data(key), saved.readAll());
            QVERIFY(!picture->pixmap().isNull());
            QVERIFY(remove->isEnabled());
            // Remove deletes the key, not just the value, and clears the shown picture.
            remove->click();
            QVERIFY(!settings.contains(key));
            QVERIFY(picture->pixmap().isNull());
            break;
        }
        }
    }

    void fourteenMultiLineFields()
    {
        QStringList names;
        // Exactly these fourteen fields are multi-line; both lists are sorted, so the order of
        // preferenceFields() does not matter.
        for (const PreferenceField &f : preferenceFields())
            if (f.kind == PreferenceField::Text)
                names << f.objectName();
        names.sort();
        QStringList expected = {"addressField",       "invoiceConditions", "invoiceFooter", "quoteConditions",
                                "quoteFooter",        "reminderConditions", "reminderFooter", "cssField",
                                "templateField",      "itemFieldField",    "addressPatternField", "misc1Field",
                                "misc2Field",         "misc3Field"};
        expected.sort();
        QCOMPARE(names, expected);
    }

    void panesFromTheToolbar()
    {
        WindowFixture fixture;
        PreferencesWindow &window = fixture.window;
        QVERIFY(fixture.registered);
        // A fresh window has no title and shows pane 0. After that, the title follows the pane
        // shown.
        QCOMPARE(window.windowTitle(), QString());
        QCOMPARE(window.currentPane(), 0);
        const QList<QAction *> items = window.findChild<QToolBar *>()->actions();
        QStringList labels;
        for (QAction *item : items)
            labels << item->text();
        QCOMPARE(labels, QStringList({"Company", "Region", "Invoice", "Taxes", "Clients", "Template", "Design", "Data"}));
        // Toolbar position and pane number differ: the last button, at index 7, shows pane 8.
        QCOMPARE(items.last()->objectName(), "View9ItemIdentifier");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The top edge is taken once the window is exposed; switching panes must resize it without
        // moving that edge.
        const int top = window.geometry().top();
        items.last()->trigger();
        QCOMPARE(window.windowTitle(), "Data");
        QCOMPARE(window.currentPane(), 8);
        items.at(6)->trigger();
        QCOMPARE(window.windowTitle(), "Design");
        QTRY_COMPARE(window.geometry().top(), top);
        // QTRY because the resize runs as an animation; the central widget ends up spanning the
        // full width.
        QTRY_COMPARE(window.centralWidget()->width(), window.width());
        const QSize design = window.size();
        items.last()->trigger();  // the short Data pane
        // The Data pane is shorter than the Design pane, so the window shrinks while its top stays
        // put.
        QTRY_VERIFY(window.height() < design.height());
        QCOMPARE(window.geometry().top(), top);
    }

    // A screen reader's "Toggle" on a pane button shows the pane, as a click does; Ctrl+W and Escape close the
    // window, which a screen reader finds by its name.
    void paneButtonsAndKeysReachEveryPane()
    {
        // The accessible interfaces are installed before the window is built, so its buttons get
        // them.
        installAccessibleInterfaces();
        WindowFixture fixture;
        PreferencesWindow &window = fixture.window;
        QCOMPARE(window.accessibleName(), QStringLiteral("Preferences"));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *toolbar = window.findChild<QToolBar *>();
        const QList<QAction *> items = toolbar->actions();
        // Indices are toolbar positions; the pane each one shows is the action's data, which is
        // what currentPane reports.
        for (int index : {2, 6, 0}) {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(toolbar->widgetForAction(items[index]));
            QVERIFY(button && button->actionInterface());
            button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QCOMPARE(window.currentPane(), items[index]->data().toInt());
            QVERIFY(items[index]->isChecked());
        }
        for (const QKeySequence &keys : {QKeySequence(QStringLiteral("Ctrl+W")), QKeySequence(Qt::Key_Escape)}) {
            // Shown and activated again for each key, since the previous key closed the window.
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keySequence(&window, keys);
            QVERIFY2(!window.isVisible(), qPrintable(keys.toString()));
        }
    }

    // Ctrl+Tab and Ctrl+PgDown show the next pane in the toolbar's order, Ctrl+Shift+Tab and Ctrl+PgUp the one
    // before, round either end; from a field of the pane (whose own Tab or PgDown they would otherwise be) as from
    // the pane's button, which then has the focus.
    void keysSwitchPanes_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("focus"); // a field of the pane; empty: the pane's button
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // The toolbar reads Company 0, Region 5, Invoice 1, Taxes 2, Clients 6, Template 3, Design 4, Data 8.
        QTest::newRow("Ctrl+Tab, Company to Region") << 0 << QString() << int(Qt::Key_Tab) << ctrl << 5;
        QTest::newRow("Ctrl+PgDown, Region to Invoice") << 5 << QString() << int(Qt::Key_PageDown) << ctrl << 1;
        QTest::newRow("Ctrl+Tab, Data round to Company") << 8 << QString() << int(Qt::Key_Tab) << ctrl << 0;
        QTest::newRow("Ctrl+Shift+Tab, Company round to Data") << 0 << QString() << int(Qt::Key_Backtab) << ctrlShift << 8;
        // Ctrl+Shift with a plain Tab key must act like Backtab and move back one pane.
        QTest::newRow("Ctrl+Shift+Tab as Tab, Taxes to Invoice") << 2 << QString() << int(Qt::Key_Tab) << ctrlShift << 1;
        QTest::newRow("Ctrl+PgUp, Invoice to Region") << 1 << QString() << int(Qt::Key_PageUp) << ctrl << 5;
        QTest::newRow("Ctrl+Tab in a multi-line field") << 1 << QStringLiteral("invoiceConditions") << int(Qt::Key_Tab)
                                                        << ctrl << 2;
        QTest::newRow("Ctrl+PgUp in a multi-line field") << 1 << QStringLiteral("invoiceFooter") << int(Qt::Key_PageUp)
                                                         << ctrl << 5;
        // The design editor sits in the Design pane (4), so the next pane is Data (8).
        QTest::newRow("Ctrl+PgDown in the design editor") << 4 << QStringLiteral("invoiceTextView") << int(Qt::Key_PageDown)
                                                          << ctrl << 8;
        QTest::newRow("Ctrl+Shift+Tab in a line field") << 0 << QStringLiteral("prefsName") << int(Qt::Key_Backtab)
                                                        << ctrlShift << 8;
    }
    void keysSwitchPanes()
    {
        QFETCH(int, from);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        WindowFixture fixture;
        PreferencesWindow &window = fixture.window;
        QVERIFY(fixture.showActive());
        QToolBar *toolbar = fixture.toolbar();
        // Maps a pane number to its toolbar button through the action's data; null when no action
        // carries that number.
        auto buttonOf = [toolbar](int tag) {
            for (QAction *item : toolbar->actions())
                if (item->data().toInt() == tag)
                    return toolbar->widgetForAction(item);
            return static_cast<QWidget *>(nullptr);
        };
        window.changePanes(from);
        QWidget *start = focus.isEmpty() ? buttonOf(from) : window.findChild<QWidget *>(focus);
        QVERIFY(start);
        start->setFocus(Qt::OtherFocusReason);
        // QTRY because focus can move only after the window processes the request.
        QTRY_COMPARE(QApplication::focusWidget(), start);

        // After the key, three things must hold: the target pane is shown, focus sits on its
        // button, and only that action is checked.
        QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window.currentPane(), to);
        QCOMPARE(QApplication::focusWidget(), buttonOf(to));
        for (QAction *item : toolbar->actions())
            QCOMPARE(item->isChecked(), item->data().toInt() == to);
    }

    // The pane buttons are one stop of the Tab chain, the shown pane's: Tab reaches it and goes on into the pane,
    // Shift+Tab comes back to it. On it the arrows move pane by pane and stop at the ends, Home and End go to the
    // first and the last; the stop moves with the pane shown.
    void paneButtonsByTabAndArrows()
    {
        WindowFixture fixture;
        PreferencesWindow &window = fixture.window;
        QVERIFY(fixture.showActive());
        QToolBar *toolbar = fixture.toolbar();
        const QList<QAction *> items = toolbar->actions();
        auto shown = [&window] { return window.findChild<QStackedWidget *>()->currentWidget(); };

        QList<QWidget *> stops;
        QVERIFY(QApplication::focusWidget());
        // Tab is pressed until focus returns to a widget already visited; the 200-press cap ends
        // the loop if the chain never closes.
        for (int presses = 0; presses < 200 && !stops.contains(QApplication::focusWidget()); ++presses) {
            stops << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Of all the pane buttons, only the shown pane's button (index 0 at start) is a Tab stop.
        QVERIFY(stops.contains(toolbar->widgetForAction(items[0])));
        for (int other = 1; other < items.size(); ++other)
            QVERIFY2(!stops.contains(toolbar->widgetForAction(items[other])), qPrintable(items[other]->objectName()));

        const struct {
            Qt::Key key;
            int index; // in the toolbar's order
        } moves[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
                     {Qt::Key_End, 7}, {Qt::Key_Right, 7}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0}, {Qt::Key_End, 7}};
        for (const auto &move : moves) {
            QTest::keyClick(QApplication::focusWidget(), move.key);
            QCOMPARE(QApplication::focusWidget(), toolbar->widgetForAction(items[move.index]));
            QCOMPARE(window.currentPane(), items[move.index]->data().toInt());
        }
        // Only the button reached last stays checked.
        QVERIFY(items[2]->isChecked() == false && items[7]->isChecked());

        // From the Data pane's button Tab goes into the Data pane, and Shift+Tab from there back to the button.
        QWidget *data = toolbar->widgetForAction(items[7]);
        QTest::keyClick(data, Qt::Key_Tab);
        QVERIFY2(shown()->isAncestorOf(QApplication::focusWidget()), qPrintable(QApplication::focusWidget()->objectName()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), data);
        // After the moves, every button but the last one shown is NoFocus, so the single Tab stop
        // has moved with the pane.
        for (int other = 0; other < items.size() - 1; ++other)
            QCOMPARE(toolbar->widgetForAction(items[other])->focusPolicy(), Qt::NoFocus);
    }

    // The pane images are shapes in the toolbar's text colour, at 1x and 2x, and follow a change of the theme.
    void paneImagesFollowTheTheme_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << QColor(0xef, 0xef, 0xef) << QColor(0x20, 0x20, 0x20);
        QTest::newRow("dark") << QColor(0x35, 0x35, 0x35) << QColor(0xee, 0xee, 0xee);
    }

    void paneImagesFollowTheTheme()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        WindowFixture fixture;
        // The palette is restored in the destructor, so even a failing check that returns early
        // leaves the usual theme behind.
        struct ThemeBack {  // the later tests draw in the usual theme, whatever happens here
            QPalette before = QApplication::palette();
            ~ThemeBack() { QApplication::setPalette(before); }
        } themeBack;
        QPalette theme = themeBack.before;
        theme.setColor(QPalette::Window, background);
        theme.setColor(QPalette::Button, background);
        theme.setColor(QPalette::WindowText, text);
        theme.setColor(QPalette::ButtonText, text);
        QApplication::setPalette(theme);
        QCoreApplication::processEvents();  // the windows hear of a new theme through the event loop
        const QList<QAction *> items = fixture.window.findChild<QToolBar *>()->actions();
        for (QAction *item : items) {
            for (const double scale : {1.0, 2.0}) {
                // The icon is asked for at 24×24 with a device pixel ratio of 1 or 2; a 2x pixmap
                // must be 48×48.
                const QImage image = item->icon().pixmap(QSize(24, 24), scale).toImage();
                QCOMPARE(image.size(), QSize(24, 24) * scale);  // drawn at that scale, not blown up
                int inked = 0;
                // Every fully opaque pixel must be exactly the text colour; partly transparent
                // edge pixels are skipped.
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (const QColor pixel = image.pixelColor(x, y); pixel.alpha() == 255) {
                            QCOMPARE(pixel.rgb(), text.rgb());
                            ++inked;
                        }
                // At least 20 opaque pixels at 1x and 80 at 2x (20 × scale²), so an empty icon
                // fails.
                QVERIFY2(inked > 20 * scale * scale, qPrintable(item->objectName()));
            }
        }
        if (const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR"); !folder.isEmpty()) {
            fixture.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
            fixture.window.grab().save(QStringLiteral("%1/prefs_theme_%2.png").arg(folder, QTest::currentDataTag()));
        }
    }

    void footerFontStoresTheFamilyOnly()
    {
        WindowFixture fixture;
        // The panel starts from the stored family. Both starts compare equal even though the first
        // pick changed the stored family between them.
        fixture.session.defaults.setValue("tempBorderFont", "Liberation Sans");
        fixture.window.chooseFont();
        fixture.window.chooseFont();
        QCOMPARE(fixture.fontPanelStarts.size(), 2);
        QCOMPARE(fixture.fontPanelStarts.at(0), fixture.fontPanelStarts.at(1));
        QCOMPARE(fixture.session.defaults.object("tempBorderFont"), QVariant("DejaVu Serif"));
        // A cancelled panel returns nullopt and leaves the stored family as it was.
        fixture.pickedFont.reset();
        fixture.window.chooseFont();
        QCOMPARE(fixture.session.defaults.string("tempBorderFont"), "DejaVu Serif");
    }

    // The own-folder switch is the command: the hint, then the folder panel when it is turned on, then the store
    // is asked to move. The settings go to the disk only with the move.
    void customFolder_data()
    {
        QTest::addColumn<bool>("wasOn");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<bool>("stillOn");
        QTest::newRow("turned off: no panel") << true << false << false << false;
        QTest::newRow("folder chosen") << false << true << true << true;
        QTest::newRow("panel cancelled turns it off") << false << false << true << false;
    }

    void customFolder()
    {
        QFETCH(bool, wasOn);
        QFETCH(bool, chosen);
        QFETCH(bool, panelShown);
        QFETCH(bool, stillOn);
        WindowFixture fixture;
        UserDefaults &settings = fixture.session.defaults;
        // Each row queues its panel answer (a folder or a cancel) before the toggle; the panel
        // only consumes it if it is shown.
        settings.setValue("useCustomPath", wasOn);
        const QString folder = fixture.session.dir.filePath("Elsewhere");
        fixture.session.panels.answerNext(chosen ? std::optional<QString>(folder) : std::nullopt);
        fixture.window.changePanes(8);
        // There is no separate button for choosing the folder; the switch alone drives it.
        QVERIFY(!fixture.window.findChild<QAbstractButton *>("chooseCustomPath:"));
        auto *own = fixture.window.findChild<QCheckBox *>("useCustomPath");
        QCOMPARE(own->isChecked(), wasOn);
        // Reads the prefs file as stored, or an empty array when it cannot be opened, so a later
        // write shows up as a difference.
        const auto onDisk = [&] {
            QFile file(fixture.session.dir.filePath("prefs.plist"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = onDisk();
        own->toggle();  // what an assistive tool's "Toggle" does, as a click does
        // On the preferences window, where the user works.
        QCOMPARE(fixture.windowAlerts->shown.size(), size_t(1));
        QCOMPARE(fixture.windowAlerts->shown.front().title, "Hint!");
        QVERIFY(fixture.session.alerts.shown().empty());
        QCOMPARE(fixture.pathChanges, 1);
        QCOMPARE(settings.boolean("useCustomPath"), stillOn);
        QCOMPARE(own->isChecked(), stillOn);
        // The folder is stored only when one was chosen; otherwise customDatabasePath stays empty.
        QCOMPARE(settings.string("customDatabasePath"), chosen ? folder : QString());
        QCOMPARE(onDisk(), before);  // the move writes the settings, not the window
        const auto &opens = fixture.session.panels.openRequests();
        QCOMPARE(opens.size(), size_t(panelShown ? 1 : 0));
        if (panelShown) {
            QCOMPARE(opens.front().title, "Choose Custom Database Path");
            QVERIFY(opens.front().chooseDirectories);
        }
    }

    // The whole journey from the Data pane: the user turns the own folder on; the hint, the folder panel, the
    // complete backup's panel, then the store moves and Keft starts again, or the failure is shown and the data
    // stays where it was, with the switch turned off again. Either way the next start opens the data.
    void customFolderMovesTheData_data()
    {
        QTest::addColumn<QString>("folderHolds");  // "nothing", "a store" or "missing": what the chosen folder is
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("replaceAnswer");
        QTest::addColumn<QStringList>("alertTitles");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("relaunched");
        QTest::addColumn<QStringList>("inChosenFolder");
        const QStringList hint{"Hint!"};
        QTest::newRow("moved") << "nothing" << true << 0 << hint << true << true << QStringList{"1"};
        QTest::newRow("store there replaced") << "a store" << true << int(DefaultButton)
                                              << QStringList{"Hint!", "Warning!"} << true << true
                                              << QStringList{"1"};
        QTest::newRow("store there kept") << "a store" << true << int(AlternateButton)
                                          << QStringList{"Hint!", "Warning!"} << false << false
                                          << QStringList{"theirs"};
        QTest::newRow("folder gone") << "missing" << true << 0 << QStringList{"Hint!", "Error!"} << false << false
                                     << QStringList{"(no store)"};
        // Cancelling turns the own folder off: the store already lives in the default folder, Keft restarts on it.
        QTest::newRow("panel cancelled") << "nothing" << false << 0 << hint << false << true
                                         << QStringList{"(no store)"};
    }

    void customFolderMovesTheData()
    {
        QFETCH(QString, folderHolds);
        QFETCH(bool, chosen);
        QFETCH(int, replaceAnswer);
        QFETCH(QStringList, alertTitles);
        QFETCH(bool, moved);
        QFETCH(bool, relaunched);
        QFETCH(QStringList, inChosenFolder);
        MoveRun run;
        // Opening the store first fixes where the data lives before the move; the invoice numbered
        // "1" is saved there.
        QVERIFY(run.store.managedObjectContext());
        const QString before = run.store.storeURL();
        run.session.context()->insert("Invoice")->setValue("number", "1");
        QVERIFY(run.store.saveAction());
        const QString folder = run.home.filePath("Shared/Keft");
        const QString target = folder + "/" + storepaths::kStoreFileName;
        // A "missing" folder is never created, so the chosen path does not exist.
        if (folderHolds != "missing")
            QVERIFY(QDir().mkpath(folder));
        if (folderHolds == "a store")
            writeStoreWithInvoice(target, "theirs");
        // The answers are queued in the order the dialogs come: hint, replace question, folder
        // panel, backup save panel. Any answer that is never asked for stays unused.
        run.alerts.answerNext(DefaultButton);  // the hint
        run.alerts.answerNext(replaceAnswer);  // the question before a store in the folder is replaced
        run.panels.answerNext(chosen ? std::optional<QString>(folder) : std::nullopt);
        // The backup is chosen as a .zdat path, yet it is read back under the .keft2db name.
        run.panels.answerNext(run.home.filePath("Desktop/Before the move.zdat"));
        QVERIFY(QDir().mkpath(run.home.filePath("Desktop")));

        run.window.changePanes(8);
        auto *own = run.window.findChild<QCheckBox *>("useCustomPath");
        own->click();
        // synchronize writes the settings to disk, so the UserDefaults opened on the same file
        // below reads what a next start would.
        run.defaults.synchronize();  // as a quit does

        QStringList titles;
        for (const Alert &alert : run.alerts.shown())
            titles << alert.title;
        QCOMPARE(titles, alertTitles);
        // Exactly one folder panel and one save panel appear in every row.
        QCOMPARE(run.panels.openRequests().size(), size_t(1));
        // The complete backup is offered before anything moves, whatever comes of the move.
        QCOMPARE(run.panels.saveRequests().size(), size_t(1));
        QCOMPARE(invoiceNumbers(run.home.filePath("Desktop/Before the move.keft2db")), QStringList{"1"});
        QCOMPARE(invoiceNumbers(target), inChosenFolder);
        // A restart means one termination and one new launch; the "kept" and "folder gone" rows
        // have neither.
        QCOMPARE(run.application.terminated, relaunched ? 1 : 0);
        QCOMPARE(run.desktop.launched.size(), size_t(relaunched ? 1 : 0));
        // The window shows the switch as the settings now stand; the next start reads them from the disk.
        QCOMPARE(own->isChecked(), moved);
        UserDefaults next(run.home.filePath("prefs.plist"));
        QCOMPARE(next.boolean("useCustomPath"), moved);
        // The store path the next start will use, worked out from the switch and the folder read
        // back from disk.
        const QString nextStore = storepaths::storeFileFor(moved, next.string("customDatabasePath"), run.home.path());
        QCOMPARE(nextStore, moved ? target : before);
        QCOMPARE(invoiceNumbers(nextStore), QStringList{"1"});
        // When the folder is gone, the error names it, and the running store keeps its old file
        // and context.
        if (folderHolds == "missing") {
            QVERIFY(run.alerts.shown().back().message.contains("could not be moved"));
            QVERIFY(run.alerts.shown().back().message.contains(folder));
            QCOMPARE(run.store.storeURL(), before);
            QVERIFY(run.session.context());
        }
    }

    // Turning the own folder off moves the data back to the default folder; when the user keeps a store found
    // there, nothing moves and the switch stays on. The next start opens the data either way.
    void ownFolderTurnedOff_data()
    {
        QTest::addColumn<bool>("storeInDefaultFolder");
        QTest::addColumn<int>("replaceAnswer");
        QTest::addColumn<bool>("movedBack");
        QTest::newRow("moved back") << false << int(DefaultButton) << true;
        QTest::newRow("store there replaced") << true << int(DefaultButton) << true;
        QTest::newRow("store there kept") << true << int(AlternateButton) << false;
    }

    void ownFolderTurnedOff()
    {
        QFETCH(bool, storeInDefaultFolder);
        QFETCH(int, replaceAnswer);
        QFETCH(bool, movedBack);
        MoveRun run;
        const QString folder = run.home.filePath("Shared/Keft");
        QVERIFY(QDir().mkpath(folder));
        // The switch and folder are set before the store opens, so the store opens in the own
        // folder.
        run.defaults.setValue("useCustomPath", true);
        run.defaults.setValue("customDatabasePath", folder);
        QVERIFY(run.store.managedObjectContext());
        const QString own = run.store.storeURL();
        QCOMPARE(own, folder + "/" + storepaths::kStoreFileName);
        run.session.context()->insert("Invoice")->setValue("number", "1");
        QVERIFY(run.store.saveAction());
        // The default store path, as it reads with the switch off and no folder.
        const QString home = storepaths::storeFileFor(false, {}, run.home.path());
        if (storeInDefaultFolder) {
            QVERIFY(QDir().mkpath(QFileInfo(home).path()));
            writeStoreWithInvoice(home, "theirs");
        }
        run.alerts.answerNext(DefaultButton);  // the hint
        run.alerts.answerNext(replaceAnswer);  // the question before a store in the default folder is replaced
        // Declining the complete backup does not stop the move.
        run.panels.answerNext(std::nullopt);   // no complete backup

        run.window.changePanes(8);
        auto *box = run.window.findChild<QCheckBox *>("useCustomPath");
        QVERIFY(box->isChecked());
        box->click();
        run.defaults.synchronize();  // as a quit does

        QVERIFY(run.panels.openRequests().empty());  // turning it off asks for no folder
        QCOMPARE(run.application.terminated, movedBack ? 1 : 0);
        QCOMPARE(box->isChecked(), !movedBack);
        UserDefaults next(run.home.filePath("prefs.plist"));
        const QString nextStore = storepaths::storeFileFor(next.boolean("useCustomPath"),
                                                           next.string("customDatabasePath"), run.home.path());
        // When the user keeps the store found in the default folder, the settings still point at
        // the own folder, and that store keeps its "theirs" invoice.
        QCOMPARE(nextStore, movedBack ? home : own);
        QCOMPARE(invoiceNumbers(nextStore), QStringList{"1"});
        if (storeInDefaultFolder && !movedBack)
            QCOMPARE(invoiceNumbers(home), QStringList{"theirs"});
    }

    void designPane()
    {
        WindowFixture fixture;
        fixture.window.changePanes(4);
        fixture.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        fixture.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        // Adding a design lists one "New Design" and puts focus in its inline editor, so typing
        // renames it at once.
        fixture.window.findChild<QAbstractButton *>("addDesign:")->click();
        auto *list = fixture.window.findChild<QListWidget *>("designsTableView");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->currentItem()->text(), "New Design");
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), "My Design");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Record *design = fixture.window.designLibrary().designsController.arrangedObjects().value(0);
        // QTRY because the title may be committed to the record only after the editor closes.
        QTRY_COMPARE(design->text("title"), "My Design");

        auto *css = fixture.window.findChild<QPlainTextEdit *>("cssTextView");
        css->moveCursor(QTextCursor::End);
        QTest::keyClick(css, Qt::Key_Return);
        QTest::keyClicks(css, "p { color: red; }");
        // Text typed into the CSS editor ends up in the design's css attribute.
        QVERIFY(design->text("css").endsWith("p { color: red; }"));
        fixture.window.hide();
        // Hiding the window stores the selected design's index.
        QCOMPARE(fixture.session.defaults.integer("selectedDesign"), 0);
    }

    // A design renamed in place moves to its place in the title order, compared character by character as the main
    // window's design list does (capitals before small letters); it stays the selected one, in the editors and in
    // the stored selection.
    void renamedDesignTakesItsPlace_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("to the end") << 0 << "Zulu" << QStringList{"Beta", "Gamma", "Zulu"};
        QTest::newRow("to the start") << 2 << "Aardvark" << QStringList{"Aardvark", "Alpha", "Beta"};
        QTest::newRow("into the middle") << 0 << "Delta" << QStringList{"Beta", "Delta", "Gamma"};
        // The comparison is by character code: 'a' comes after 'G', so "alpha" is placed after
        // "Gamma".
        QTest::newRow("small letters after capitals") << 0 << "alpha" << QStringList{"Beta", "Gamma", "alpha"};
        QTest::newRow("in its place") << 1 << "Bravo" << QStringList{"Alpha", "Bravo", "Gamma"};
    }

    void renamedDesignTakesItsPlace()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QStringList, listed);
        WindowFixture fixture;
        const auto page = [](const QString &title) { return QStringLiteral("<p>page of %1</p>").arg(title); };
        Record *renamed = nullptr;
        const QStringList titles{"Alpha", "Beta", "Gamma"};
        for (const QString &t : titles) {
            Record *design = fixture.session.context->insert("Design");
            design->setValue("title", t);
            design->setValue("invoice", page(t));
            if (t == titles.at(row))
                renamed = design;
        }
        // The designs were put straight into the context after the window was built, so the pane
        // is reloaded to list them.
        fixture.window.findChild<DesignPane *>("view5")->reload();
        fixture.window.changePanes(4);
        fixture.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        fixture.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        auto *list = fixture.window.findChild<QListWidget *>("designsTableView");
        list->setFocus();
        list->setCurrentRow(row);
        // F2 opens the inline editor on the current row.
        QTest::keyClick(list, Qt::Key_F2);
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), title);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(renamed->text("title"), title);

        const auto listedTitles = [list] {
            QStringList shown;
            for (int r = 0; r < list->count(); ++r)
                shown << list->item(r)->text();
            return shown;
        };
        QTRY_COMPARE(listedTitles(), listed);
        QStringList arranged;
        for (const Record *design : fixture.window.designLibrary().designsController.arrangedObjects())
            arranged << design->text("title");
        // The library's controller, the session's design controller and the list all show the new
        // order.
        QCOMPARE(arranged, listed);
        QCOMPARE(titlesOf(fixture.session.session.designArrayController), listed);
        const int place = int(listed.indexOf(title));
        QCOMPARE(list->currentRow(), place);
        // The editors still show the renamed design's template, which was written with its old
        // title.
        QCOMPARE(fixture.window.findChild<QPlainTextEdit *>("invoiceTextView")->toPlainText(), page(titles.at(row)));
        fixture.window.hide();
        // The stored selection follows the design to its new place, not its old row.
        QCOMPARE(fixture.session.defaults.integer("selectedDesign"), place);
    }

    // Deleting a design asks on the preferences window; the answer comes later, and the pane then shows the
    // library as it is. What the user types next goes into the design the editors show, never into another.
    void deletingADesignInThePane_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("deleted") << int(DefaultButton) << QStringList{"B"};
        QTest::newRow("kept") << int(AlternateButton) << QStringList{"A", "B"};
    }

    void deletingADesignInThePane()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, listed);
        WindowFixture fixture;
        const auto page = [](const QString &title) { return QStringLiteral("<p>page of %1</p>").arg(title); };
        QHash<QString, Record *> designs;
        for (const QString title : {"A", "B"}) {
            Record *design = fixture.session.context->insert("Design");
            design->setValue("title", title);
            design->setValue("invoice", page(title));
            designs.insert(title, design);
        }
        // Reloaded so the pane lists the two designs inserted directly.
        fixture.window.findChild<DesignPane *>("view5")->reload();
        fixture.window.changePanes(4);
        auto *list = fixture.window.findChild<QListWidget *>("designsTableView");
        auto *editor = fixture.window.findChild<QPlainTextEdit *>("invoiceTextView");
        list->setCurrentRow(0);
        QCOMPARE(editor->toPlainText(), page("A"));

        fixture.window.findChild<QAbstractButton *>("deleteDesign:")->click();
        // The alerts factory was asked for the preferences window itself, and the question went
        // there rather than to the session's alerts.
        QCOMPARE(fixture.alertsWindow, &fixture.window);
        QVERIFY(fixture.session.alerts.shown().empty());
        QCOMPARE(fixture.windowAlerts->shown.size(), size_t(1));
        QCOMPARE(fixture.windowAlerts->shown.front().title, "Delete Design");
        // The answer comes only now, after the click has returned.
        fixture.windowAlerts->answer(answer);

        QStringList titles;
        for (int row = 0; row < list->count(); ++row)
            titles << list->item(row)->text();
        QCOMPARE(titles, listed);
        QCOMPARE(titlesOf(fixture.session.session.designArrayController), listed);
        // Either way the first row is selected, and the editor shows that design.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(editor->toPlainText(), page(listed.first()));
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, "x");
        for (const QString &title : {QString("A"), QString("B")})
            QCOMPARE(designs[title]->text("invoice"), page(title) + (title == listed.first() ? "x" : ""));
        QCOMPARE(designs["A"]->isDeleted(), answer == DefaultButton);
    }

    // With the desktop's own alerts the question is a sheet of the preferences window; the list changes only once
    // the user has clicked its answer.
    void deleteQuestionIsASheetOfThePreferencesWindow()
    {
        test::SessionFixture session;
        // Only slot 9, the alerts factory, is set: it hands the window real widget alerts.
        PreferencesWindow window{session.session, PreferencesWindow::Hooks{
                                                      {}, {}, {}, {}, {}, nullptr, {}, {}, [](QWidget *window) {
                                                          return std::make_unique<WidgetAlerts>(window);
                                                      }}};
        for (const QString title : {"A", "B"})
            session.context->insert("Design")->setValue("title", title);
        window.findChild<DesignPane *>("view5")->reload();
        window.changePanes(4);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *list = window.findChild<QListWidget *>("designsTableView");
        list->setCurrentRow(0);
        window.findChild<QAbstractButton *>("deleteDesign:")->click();
        QMessageBox *sheet = nullptr;
        // The question is a QMessageBox child of the window, modal to that window only; the list
        // keeps both designs while it is open.
        QTRY_VERIFY((sheet = window.findChild<QMessageBox *>()) && sheet->isVisible());
        QCOMPARE(sheet->parentWidget(), &window);
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(list->count(), 2);
        QAbstractButton *remove = nullptr;
        // The delete button is found by its text.
        for (QAbstractButton *button : sheet->buttons())
            if (button->text() == "Delete")
                remove = button;
        QVERIFY(remove);
        remove->click();
        QTRY_COMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), "B");
        QVERIFY(session.alerts.shown().empty());
    }

    // Last: it installs the German string table. Each pane is shown and drawn in both languages; with
    // KEFT_SCREENSHOT_DIR set the pictures are kept for a look.
    void everyPaneInBothLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("companyLabel");
        QTest::newRow("en") << "en" << "Company";
        QTest::newRow("de") << "de" << "Firma";
    }

    void everyPaneInBothLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, companyLabel);
        // German must install at least one translation, and it is installed before the window is
        // built so the labels come out translated.
        if (language == "de")
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        WindowFixture fixture;
        // Two designs: one titled "Classic" and one left with its default title, so the Design
        // pane has content to draw.
        Record *design = fixture.window.designLibrary().addDesign();
        design->setValue("title", "Classic");
        fixture.window.designLibrary().addDesign();
        PreferencesWindow &window = fixture.window;
        // view5 is the Design pane; it is reloaded to list the designs just added.
        auto *pane = static_cast<QWidget *>(window.findChild<QObject *>("view5"));
        static_cast<DesignPane *>(pane)->reload();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QAction *> items = window.findChild<QToolBar *>()->actions();
        QCOMPARE(items.first()->text(), companyLabel);
        const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR");
        // Every pane is shown in turn and must draw a non-empty picture, which is saved when a
        // folder is set.
        for (QAction *item : items) {
            item->trigger();
            QTest::qWait(250);  // the resize animation
            const QPixmap picture = window.grab();
            QVERIFY(!picture.isNull());
            if (!folder.isEmpty())
                picture.save(QStringLiteral("%1/prefs_%2_%3.png").arg(folder, language, item->objectName()));
        }
        items.at(6)->trigger();
        QTest::qWait(250);
        auto *tabs = window.findChild<QTabWidget *>();
        // The Design pane's third tab is drawn only for the screenshot.
        tabs->setCurrentIndex(2);
        if (!folder.isEmpty())
            window.grab().save(QStringLiteral("%1/prefs_%2_css.png").arg(folder, language));
    }
};

QTEST_MAIN(TestPreferencesWindow)
#include "tst_preferenceswindow.moc"
