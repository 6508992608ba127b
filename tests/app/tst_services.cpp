/*
 * Tests the application's service helpers. It checks alert boxes built from an Alert (title,
 * message, buttons) and the answer index read back from them. It checks the per-window sheet
 * queues behind WidgetAlerts and SheetQueue, which show one window-modal box at a time. It also
 * checks how save and open file dialogs are set up, and XdgDesktop, which queries a fake xdg-mime
 * script, reads desktop entries from a temporary applications folder and starts programs detached.
 * The helpers in the anonymous namespace find the visible message boxes, click a sheet's button by
 * its text, and write or read the small files the fake scripts use.
 */
#include "app/services/alertbox.h"
#include "app/services/filepanelsetup.h"
#include "app/services/sheetqueue.h"
#include "app/services/widgetalerts.h"
#include "app/services/xdgdesktop.h"
#include "eventshandled.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using keft::Alert;

namespace {

// Keeps only the message boxes that are visible. A box that was answered and hidden but not yet
// deleted then does not count as the sheet being shown.
QList<QMessageBox *> visibleBoxes(QWidget &window)
{
    QList<QMessageBox *> boxes;
    for (QMessageBox *box : window.findChildren<QMessageBox *>()) {
        if (box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

// Clicks the button titled `title` of the one visible sheet of `window`.
bool answerSheet(QWidget &window, const QString &title)
{
    // Requires exactly one visible box. With none or several it returns false, so the QVERIFY
    // around the call fails instead of clicking a button on the wrong sheet.
    const auto boxes = visibleBoxes(window);
    if (boxes.size() != 1)
        return false;
    // Matches by exact button text, so the title passed must equal the text given in the Alert, or
    // "OK" for an Alert without buttons.
    for (QAbstractButton *button : boxes.first()->buttons()) {
        if (button->text() == title) {
            button->click();
            return true;
        }
    }
    return false;
}

// Returns the script's path, or an empty string when the file can't be created. The shebang line
// comes before the body; the raw-string bodies start with a newline, so the script's second line
// is blank.
QString writeScript(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body);
    file.close();
    // Adds the owner's execute bit to whatever permissions the new file got, so the service under
    // test can run the script directly by its path.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Splits the UTF-8 text on newlines and drops empty parts. For example
// "query\ndefault\ntext/vcard\n" gives three entries, not four. A file that can't be opened gives
// an empty list.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestServices : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the buttons asked for, the buttons the box must show in order, and the
    // position of the button that Escape triggers. The first row shows that an empty button list
    // becomes a single OK button.
    void alertBox_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("escape"); // -1: no explicit Escape button

        QTest::newRow("no buttons: OK") << QStringList{} << QStringList{"OK"} << -1;
        QTest::newRow("default and cancel") << QStringList{"Delete", "Cancel"} << QStringList{"Delete", "Cancel"} << 1;
        QTest::newRow("cancel third") << QStringList{"Save", "Don't Save", "Cancel"}
                                      << QStringList{"Save", "Don't Save", "Cancel"} << 2;
        QTest::newRow("no cancel") << QStringList{"Yes", "No"} << QStringList{"Yes", "No"} << -1;
    }

    void alertBox()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, shown);
        QFETCH(int, escape);

        // Builds a fresh box for each shown button so every button is clicked once. For example,
        // in "cancel third" clicking "Don't Save" must make answerOf return 1.
        for (int pressed = 0; pressed < shown.size(); ++pressed) {
            // The title and message hold "<b>" and "&" on purpose. With the text format checked as
            // plain text, they must come back unchanged instead of being read as markup.
            const auto box = keft::makeAlertBox({"Title <b>", "Message & more", buttons}, nullptr);
            QCOMPARE(box->text(), QStringLiteral("Title <b>"));
            QCOMPARE(box->informativeText(), QStringLiteral("Message & more"));
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->buttons().size(), shown.size());
            QCOMPARE(box->defaultButton()->text(), shown.first());
            // escapeButton may be null. That case is mapped to -1 so it compares with the row's
            // escape column.
            QCOMPARE(box->escapeButton() ? shown.indexOf(box->escapeButton()->text()) : -1, escape);

            QAbstractButton *target = nullptr;
            // Finds the button to click by its text; the texts in every row are distinct, so there
            // is only one match.
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == shown[pressed])
                    target = button;
            }
            QVERIFY(target);
            target->click();
            QCOMPARE(keft::answerOf(*box), pressed);
        }
    }

    void boxClosedWithoutAButtonAnswersEscapeElseDefault()
    {
        // Without any click, answerOf falls back to the escape button: "Cancel" gives 1. A box
        // with no escape button answers 0, its default button.
        const auto cancellable = keft::makeAlertBox({"T", "M", {"Replace", "Cancel"}}, nullptr);
        QCOMPARE(keft::answerOf(*cancellable), 1);
        const auto plain = keft::makeAlertBox({"T", "M", {"Yes", "No"}}, nullptr);
        QCOMPARE(keft::answerOf(*plain), 0);
    }

    void sheetsOfOneWindowShowOneAfterTheOther()
    {
        QWidget window;
        window.show();
        keft::WidgetAlerts alerts(&window);
        QStringList answers;
        // The first sheet's handler asks for a third sheet while it runs. The test checks where
        // that sheet lands in the queue.
        alerts.showSheet({"First", "", {"OK", "Cancel"}}, [&](int answer) {
            answers << QStringLiteral("first %1").arg(answer);
            // A sheet asked for while answering one comes after those already waiting.
            alerts.showSheet({"Third", "", {}}, [&](int a) { answers << QStringLiteral("third %1").arg(a); });
        });
        alerts.showSheet({"Second", "", {"Go"}}, [&](int answer) { answers << QStringLiteral("second %1").arg(answer); });

        // Two sheets were asked for, but only the first is visible. It is window-modal and a child
        // of the window.
        QCOMPARE(visibleBoxes(window).size(), 1);
        QCOMPARE(visibleBoxes(window).first()->text(), QStringLiteral("First"));
        QCOMPARE(visibleBoxes(window).first()->windowModality(), Qt::WindowModal);
        QCOMPARE(visibleBoxes(window).first()->parentWidget(), &window);
        // "Cancel" gives the first handler answer 1. QTRY_COMPARE waits because the next sheet
        // appears through the event loop, not during the click.
        QVERIFY(answerSheet(window, QStringLiteral("Cancel")));
        QTRY_COMPARE(visibleBoxes(window).size(), 1);
        QCOMPARE(visibleBoxes(window).first()->text(), QStringLiteral("Second"));

        // The second sheet comes before the third, although the third was asked for inside the
        // first handler before the second was answered.
        QVERIFY(answerSheet(window, QStringLiteral("Go")));
        QTRY_COMPARE(visibleBoxes(window).size(), 1);
        QCOMPARE(visibleBoxes(window).first()->text(), QStringLiteral("Third"));
        // The third sheet was asked for with no buttons, so it shows only "OK" and answers 0.
        QVERIFY(answerSheet(window, QStringLiteral("OK")));
        // Checks all children, visible or not, so answered boxes must be deleted and not merely
        // hidden.
        QTRY_COMPARE(window.findChildren<QMessageBox *>().size(), 0);
        QCOMPARE(answers, (QStringList{"first 1", "second 0", "third 0"}));
    }

    void windowsHaveTheirOwnQueues()
    {
        // Each WidgetAlerts is a temporary destroyed at the end of its statement. Both sheets
        // still show, so a sheet outlives the object that asked for it, and one window's sheet
        // does not wait behind the other's.
        QWidget first, second;
        first.show();
        second.show();
        keft::WidgetAlerts(&first).showSheet({"A", "", {}}, {});
        keft::WidgetAlerts(&second).showSheet({"B", "", {}}, {});
        QCOMPARE(visibleBoxes(first).size(), 1);
        QCOMPARE(visibleBoxes(second).size(), 1);
    }

    void sheetDeletedUnansweredLetsTheNextShow()
    {
        QWidget window;
        window.show();
        // A plain QDialog, presented straight through the window's SheetQueue, occupies the queue.
        // The following "Next" box must stay hidden behind it.
        auto *orphan = new QDialog(&window);
        keft::SheetQueue::of(&window)->present(orphan);
        keft::WidgetAlerts(&window).showSheet({"Next", "", {}}, {});
        QCOMPARE(visibleBoxes(window).size(), 0);
        // The dialog is deleted without being accepted or rejected. The queue must still move on,
        // which QTRY_COMPARE waits for.
        delete orphan;
        QTRY_COMPARE(visibleBoxes(window).size(), 1);
    }

    void closingTheWindowDropsItsWaitingSheets()
    {
        // Made on the heap so it can be deleted while one sheet is shown and another waits.
        auto *window = new QWidget;
        window->show();
        bool answered = false;
        keft::WidgetAlerts alerts(window);
        alerts.showSheet({"A", "", {}}, [&](int) { answered = true; });
        alerts.showSheet({"B", "", {}}, [&](int) { answered = true; });
        delete window;
        // eventsHandled lets any deferred work run first, so the check that neither handler ran
        // covers work done after the deletion too.
        QVERIFY(keft::test::eventsHandled());
        QVERIFY(!answered);
        alerts.showSheet({"C", "", {}}, {}); // the window is gone: an application-modal sheet
        // SheetQueue::of(nullptr) is the queue used when there is no window; its current sheet is
        // the "C" box.
        auto *queue = keft::SheetQueue::of(nullptr);
        QVERIFY(queue->current());
        QCOMPARE(queue->current()->windowModality(), Qt::ApplicationModal);
        // Rejecting the application-modal sheet closes it, so it does not stay open after the test
        // ends.
        queue->current()->reject();
    }

    void saveDialog_data()
    {
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QString>("proposedName");
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<QStringList>("filters");

        // In the first two rows "*.ext" is the only filter. The extension is appended to a name
        // that lacks it and not doubled on one that has it. An empty extension list falls back to
        // "All Files (*)" and leaves the name unchanged.
        QTest::newRow("extension added") << QStringList{"keft2db"} << "Keft Backup" << "Keft Backup.keft2db"
                                         << QStringList{"*.keft2db"};
        QTest::newRow("extension kept") << QStringList{"pdf"} << "RE2024073.pdf" << "RE2024073.pdf"
                                        << QStringList{"*.pdf"};
        QTest::newRow("any extension") << QStringList{} << "notes" << "notes" << QStringList{"All Files (*)"};
    }

    void saveDialog()
    {
        QFETCH(QStringList, extensions);
        QFETCH(QString, proposedName);
        QFETCH(QString, chosenName);
        QFETCH(QStringList, filters);
        QTemporaryDir dir;
        QFileDialog dialog;
        // Qt's own dialog lets nameFilters and selectedFiles be read back without a platform
        // chooser.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        keft::configureSaveDialog(dialog, {QStringLiteral("Save Backup"), proposedName, extensions, dir.path()});

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Backup"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.nameFilters(), filters);
        // The selection is the proposed name joined to the folder, for example the temporary path
        // plus "/Keft Backup.keft2db".
        QCOMPARE(dialog.selectedFiles(), QStringList{dir.filePath(chosenName)});
        // No message was given, so no "panelMessage" label may be added to the dialog.
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("panelMessage")));
    }

    // A panel's message stands in a line of its own above the folder row, in Qt's dialog (a desktop's chooser
    // has no place for it); the rest of the panel works as without it.
    void saveDialogShowsItsMessage()
    {
        const QString message = QStringLiteral("Choose a location to save your E-Invoice XML file.");
        QTemporaryDir dir;
        QFileDialog dialog;
        keft::configureSaveDialog(dialog, {QStringLiteral("Save E-Invoice XML File"), QStringLiteral("RE-1.xml"),
                                           {QStringLiteral("xml")}, dir.path(), message});
        // The test never set DontUseNativeDialog here; giving a message must switch to Qt's dialog
        // by itself.
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        auto *line = dialog.findChild<QLabel *>(QStringLiteral("panelMessage"));
        QVERIFY(line);
        QCOMPARE(line->text(), message);
        QCOMPARE(line->accessibleName(), message);
        // The dialog must be shown and exposed before the geometries below are laid out and worth
        // comparing.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(line->isVisible());
        // "lookInCombo" and "fileNameEdit" are the object names of widgets inside QFileDialog's
        // own layout.
        const auto *folder = dialog.findChild<QWidget *>(QStringLiteral("lookInCombo"));
        const auto *name = dialog.findChild<QWidget *>(QStringLiteral("fileNameEdit"));
        QVERIFY(folder && name && folder->isVisible() && name->isVisible());
        // Checks the vertical order: the message ends above the folder row, and the folder row
        // ends above the name field.
        QVERIFY(line->geometry().bottom() < folder->geometry().top());
        QVERIFY(folder->geometry().bottom() < name->geometry().top());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save E-Invoice XML File"));
        QCOMPARE(dialog.selectedFiles(), QStringList{dir.filePath(QStringLiteral("RE-1.xml"))});
    }

    void openDialog_data()
    {
        QTest::addColumn<bool>("directories");
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<QStringList>("filters");

        // Several extensions become one filter, joined with spaces: {"keftinvoices", "keftitems"}
        // gives "*.keftinvoices *.keftitems". When folders are chosen, the extensions are ignored
        // and the filter falls back to "All Files (*)".
        QTest::newRow("one backup file") << false << QStringList{"keftinvoices", "keftitems"}
                                         << int(QFileDialog::ExistingFile)
                                         << QStringList{"*.keftinvoices *.keftitems"};
        QTest::newRow("a folder") << true << QStringList{"ignored"} << int(QFileDialog::Directory)
                                  << QStringList{"All Files (*)"};
    }

    void openDialog()
    {
        QFETCH(bool, directories);
        QFETCH(QStringList, extensions);
        QFETCH(int, fileMode);
        QFETCH(QStringList, filters);
        QTemporaryDir dir;
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        keft::configureOpenDialog(dialog, {QStringLiteral("Restore"), extensions, directories, dir.path()});

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Restore"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
        // Compared as int because the data column holds the file mode as an int.
        QCOMPARE(int(dialog.fileMode()), fileMode);
        QCOMPARE(dialog.nameFilters(), filters);
        QCOMPARE(dialog.directory().path(), dir.path());
    }

    void handlerFor_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("queried");
        QTest::addColumn<QString>("expected");

        // asked is the argument given to handlerFor; queried is the third argument xdg-mime must
        // receive. A bare scheme such as "mailto" is queried as "x-scheme-handler/mailto".
        // expected is the program from the Exec line, without quotes or field codes.
        QTest::newRow("MIME type") << "text/vcard" << "text/vcard" << "/usr/bin/contacts app";
        QTest::newRow("URL scheme") << "mailto" << "x-scheme-handler/mailto" << "mailer";
        QTest::newRow("none set") << "application/x-unknown" << "application/x-unknown" << "";
        // For "text/broken" the script prints a desktop file name and then exits with status 3;
        // the row expects an empty result despite that output.
        QTest::newRow("failure") << "text/broken" << "text/broken" << "";
        QTest::newRow("shell text stays one argument") << "text/x; touch pwned" << "text/x; touch pwned" << "";
    }

    void handlerFor()
    {
        QFETCH(QString, asked);
        QFETCH(QString, queried);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // The fake xdg-mime writes each of its arguments on a line of "args" next to itself, then
        // answers by its third argument. For mailto it prints a padded name and then a second
        // line.
        const QString fake = writeScript(dir, QStringLiteral("xdg-mime"), R"(
printf '%s\n' "$@" > "$(dirname "$0")/args"
case "$3" in
  text/vcard) echo contacts.desktop ;;
  x-scheme-handler/mailto) printf ' mail.desktop \nsecond.desktop\n' ;;
  text/broken) echo half.desktop; exit 3 ;;
esac
)");
        // This folder is the only one XdgDesktop is given to look up desktop entries in.
        QDir(dir.path()).mkdir(QStringLiteral("applications"));
        const QString applications = dir.filePath(QStringLiteral("applications"));
        const auto writeEntry = [&](const QString &name, const QByteArray &text) {
            QFile entry(QDir(applications).filePath(name));
            // A failing QVERIFY inside the lambda records the failure and leaves the lambda only.
            QVERIFY(entry.open(QIODevice::WriteOnly));
            entry.write(text);
        };
        // Each entry holds an action group beside the Desktop Entry group, before or after it.
        // Only the Desktop Entry group's Exec may count, which gives "mailer" and not "wrong".
        writeEntry(QStringLiteral("contacts.desktop"),
                   "[Desktop Entry]\nName=Contacts\nExec=\"/usr/bin/contacts app\" %u\n"
                   "[Desktop Action New]\nExec=other\n");
        writeEntry(QStringLiteral("mail.desktop"), "[Desktop Action Compose]\nExec=wrong\n[Desktop Entry]\nExec=mailer\n");
        keft::XdgDesktop desktop(fake, {applications});
        QCOMPARE(desktop.handlerFor(asked), expected);
        // Every row must call xdg-mime as exactly "query default <type>". The last row thus shows
        // its semicolon text arriving as one argument.
        QCOMPARE(linesOf(dir.filePath(QStringLiteral("args"))), (QStringList{"query", "default", queried}));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    }

    // The mail handler is a web browser when its entry is one, opens web links, or starts the browser.
    void mailHandledByWebBrowser_data()
    {
        QTest::addColumn<QByteArray>("mailEntry");
        QTest::addColumn<bool>("web");

        QTest::newRow("browser category") << QByteArray("Exec=firefox-esr %u\nCategories=Network;WebBrowser;\n") << true;
        QTest::newRow("opens web links")
            << QByteArray("Exec=surf %u\nMimeType=text/html;x-scheme-handler/https;x-scheme-handler/mailto;\n") << true;
        QTest::newRow("web application of the browser")
            << QByteArray("Exec=/usr/bin/chromium --app-id=mail %U\nMimeType=x-scheme-handler/mailto;\n") << true;
        QTest::newRow("mail program")
            << QByteArray("Exec=thunderbird %u\nCategories=Network;Email;\nMimeType=message/rfc822;x-scheme-handler/mailto;\n")
            << false;
        QTest::newRow("browser words in another group")
            << QByteArray("Exec=evolution %U\n[Desktop Action Web]\nCategories=WebBrowser;\n") << false;
        QTest::newRow("no handler") << QByteArray() << false;
    }

    void mailHandledByWebBrowser()
    {
        QFETCH(QByteArray, mailEntry);
        QFETCH(bool, web);
        QTemporaryDir dir;
        // The fake answers mailto only while a mail.desktop exists. It always names
        // chromium.desktop for https, which gives the tests an https handler to compare the mail
        // entry with.
        const QString fake = writeScript(dir, QStringLiteral("xdg-mime"), R"(
case "$3" in
  x-scheme-handler/mailto) [ -f "$(dirname "$0")/applications/mail.desktop" ] && echo mail.desktop ;;
  x-scheme-handler/https) echo chromium.desktop ;;
esac
)");
        QDir(dir.path()).mkdir(QStringLiteral("applications"));
        const QString applications = dir.filePath(QStringLiteral("applications"));
        const auto writeEntry = [&](const QString &name, const QByteArray &text) {
            QFile entry(QDir(applications).filePath(name));
            QVERIFY(entry.open(QIODevice::WriteOnly));
            // Every entry starts with the Desktop Entry header and Type=Application, so a row's
            // lines belong to that group unless the row opens another one.
            entry.write("[Desktop Entry]\nType=Application\n" + text);
        };
        writeEntry(QStringLiteral("chromium.desktop"), "Exec=chromium %U\n");
        if (!mailEntry.isEmpty())
            writeEntry(QStringLiteral("mail.desktop"), mailEntry);
        keft::XdgDesktop desktop(fake, {applications});
        QCOMPARE(desktop.isHandledByWebBrowser(QStringLiteral("mailto")), web);
    }

    // The program path does not exist, so the query cannot run; handlerFor must then return an
    // empty string.
    void handlerForWithoutXdgMimeIsEmpty()
    {
        keft::XdgDesktop desktop(QStringLiteral("/nonexistent/xdg-mime"));
        QCOMPARE(desktop.handlerFor(QStringLiteral("text/vcard")), QString());
    }

    void startDetachedPassesAnArgumentList()
    {
        QTemporaryDir dir;
        // The script writes its arguments to a temporary file and renames it. "args" then appears
        // complete at once, and the wait below never reads half a file.
        const QString program = writeScript(dir, QStringLiteral("record"),
                                            R"(printf '%s\n' "$@" > "$(dirname "$0")/args.tmp"
mv "$(dirname "$0")/args.tmp" "$(dirname "$0")/args"
)");
        // Holds a space, a command substitution and a semicolon. Each must reach the program
        // unchanged as a single argument, and no "pwned" file may appear in the folder.
        const QStringList arguments{QStringLiteral("/path with spaces/Keft"), QStringLiteral("$(touch pwned)"),
                                    QStringLiteral("a;b")};
        keft::XdgDesktop desktop;
        QVERIFY(desktop.startDetached(program, arguments));
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("args"))));
        QCOMPARE(linesOf(dir.filePath(QStringLiteral("args"))), arguments);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
