/*
 * Drives the main window's e-invoice sheets through PreviewFixture, whose alerts, save panels, log
 * and scheduler the tests read and drive. Each test first creates an invoice with
 * EvoiceFixture::invoice, then triggers an action by object name and checks the sheets'
 * visibility, the alerts, the written files and the invoice's status, where 0 is unsent and 1 is
 * sent. Steps the sheets delay happen only when the test advances the scheduler, and the hand-out
 * to the mail program is awaited through the mailHandedOut signal. Files from both the mail and
 * the save roads are checked with an external validator found beside the source tree.
 */
#include "previewfixture.h"
#include "../exchange/fakexdgemail.h"

#include "app/einvoice/evoicesheets.h"
#include "preferences/window/preferencefields.h"
#include "preferences/window/preferenceswindow.h"
#include "records/calc/invoicecalculation.h"
#include "records/settings/userdefaults.h"

#include <QCheckBox>
#include <QDialog>
#include <QToolBar>
#include <QMenu>
#include <QMenuBar>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

using namespace keft;
using namespace keft::test;

namespace {

// Tries two locations relative to the source directory and returns the first executable one as a
// canonical path, or an empty string if neither is executable; the validation tests fail on empty
// rather than skip.
QString validatorPath()
{
    for (const char *relative : {"/../shared/validation/validate-xrechnung", "/../../shared/validation/validate-xrechnung"}) {
        const QFileInfo candidate(QStringLiteral(KEFT_SOURCE_DIR) + QLatin1String(relative));
        if (candidate.isExecutable())
            return candidate.canonicalFilePath();
    }
    return {};
}

// The company's e-invoice identity, as a user enters it.
QVariantMap supplierSettings()
{
    // The same entries are merged into the defaults by EvoiceFixture and typed into the
    // preferences window by companyDataFromThePreferencesMakesAValidEInvoice, so both roads start
    // from identical data.
    return {
            {"prefsSupplierCurrency", "EUR"},
            {"prefsSupplierEndpointID", "4000001123452"},
            {"prefsSupplierElectronicMail", "rechnung@muster-design.example"},
            {"prefsName", "Muster Design"},
            {"prefsSupplierLegalName", "Muster Design GmbH"},
            {"prefsSupplierStreet", "Hauptstraße 1"},
            {"prefsSupplierCity", "Berlin"},
            {"prefsSupplierPostalZone", "10115"},
            {"prefsSupplierCountryCode", "DE"},
            {"prefsSupplierID", "DE123456789"},
            {"prefsSupplierTaxScheme", "VAT"},
            {"prefsSupplierTaxID", "12/345/67890"},
            {"prefsSupplierContact", "Erika Muster"},
            {"prefsSupplierContactPhone", "+49 30 1234567"},
            {"prefsSupplierIBAN", "DE02120300000000202051"},
            {"beforeTaxesBool", true},
            {"markInvoiceAsSent", true},
    };
}

struct EvoiceFixture : PreviewFixture
{
    // Passing false leaves the supplier identity out of the defaults, for the test that enters it
    // through the preferences window.
    explicit EvoiceFixture(bool supplierInSettings = true)
    {
        if (supplierInSettings)
            defaults.merge(supplierSettings());
    }

    // An invoice the e-invoice check admits: a complete buyer and one taxed item.
    Record *invoice(qint64 status = 0, double price = 100.0)
    {
        const QDateTime day(QDate(2025, 2, 20), QTime(12, 0), Qt::UTC); // due after the fixture's today
        // Status 1 gives a sent document, which every opener must refuse; the evoice fields filled
        // here are what the details sheet shows, e.g. evoiceCity.
        Record *record = document(1, status, true,
                                  {{"number", "RE-2024-0042"}, {"title", "Rechnung"}, {"date", day},
                                   {"due", day.addDays(30)}, {"tax1Percent", double(0.19f)},
                                   {"emailAddress", "einkauf@kunde.example"}, {"evoiceLegalName", "Kunde AG"},
                                   {"customerVATID", "DE987654321"}, {"evoiceCurrency", "EUR"},
                                   {"evoiceTaxScheme", "VAT"}, {"evoiceCountryCode", "DE"},
                                   {"evoiceStreet", "Marktplatz 5"}, {"evoicePostalCode", "80331"},
                                   {"evoiceCity", "München"}, {"evoiceContact", "Max Kunde"}, {"currency", "EUR"}});
        Record *item = context->insert(QStringLiteral("Item"));
        item->setValue(QStringLiteral("title"), QStringLiteral("Beratung"));
        // Two units at the given price each: a price of 0 gives the zero amount that
        // failedCheckExplainsTheRequirements relies on.
        item->setValue(QStringLiteral("unitCount"), 2.0);
        item->setValue(QStringLiteral("baseAmount"), price);
        item->setValue(QStringLiteral("isTax1Applied"), true);
        item->setValue(QStringLiteral("tax1Percent"), double(0.19f));
        // The item joins the invoice's items set, and the items controller is rearranged before
        // calculateInvoice runs on the record.
        record->addToSet(QStringLiteral("items"), item);
        session.itemsController.rearrange();
        calculateInvoice(session, *record);
        return record;
    }

    EvoiceSheets &sheets() { return outputs->evoice(); }
    // Finds a sheet's button by object name, such as mailEvoiceAction:; returns null if there is
    // none.
    QPushButton *button(QDialog *sheet, const char *name) { return sheet->findChild<QPushButton *>(QLatin1String(name)); }
};

// The toolbar position of the pane with this tag.
int paneIndex(int tag)
{
    // Linear search over the pane list, returning -1 if no pane has the tag; the preferences test
    // uses the result as an index into the window's toolbar actions, so pane order and toolbar
    // order must agree.
    for (int i = 0; i < preferencePanes().size(); ++i)
        if (preferencePanes()[i].tag == tag)
            return i;
    return -1;
}

} // namespace

class EvoiceSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void failedCheckExplainsTheRequirements()
    {
        EvoiceFixture f;
        Record *invoice = f.invoice(0, 0.0); // amount 0
        f.trigger("evoiceActionToolbar:");
        // The failed check shows exactly one alert, and it neither opens the sheet nor changes the
        // status.
        QCOMPARE(f.alerts.shown().size(), std::size_t(1));
        QCOMPARE(f.alerts.shown()[0].title, QStringLiteral("E-Invoice Requirements"));
        QVERIFY(!f.sheets().generateSheet()->isVisible());
        QCOMPARE(invoice->integer(QStringLiteral("status")), 0);
    }

    void sentDocumentOpensNoSheet_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("toolbar") << "evoiceActionToolbar:";
        QTest::newRow("details") << "openEnvoiceDetailsSheet:";
        QTest::newRow("details from the menu") << "openXinvoiceDetailsSheet:";
    }
    void sentDocumentOpensNoSheet()
    {
        QFETCH(QString, action);
        EvoiceFixture f;
        // Status 1: an invoice that has already been sent.
        f.invoice(1);
        auto *editItem = f.child<QPushButton>("editItemButton");
        editItem->setEnabled(false);
        namedAction(f.window, action)->trigger();
        // Each of the three openers must produce only the sent-document refusal.
        QCOMPARE(f.alertMessages(), QStringList{kSentRefusal});
        QVERIFY(!f.sheets().generateSheet()->isVisible());
        QVERIFY(!f.sheets().detailsSheet()->isVisible());
        QVERIFY(editItem->isEnabled()); // the refusal turns the edit button back on
    }

    // The generate sheet's close button ends it as done and shows it again; Cancel ends it.
    void closeButtonKeepsTheGenerateSheet()
    {
        EvoiceFixture f;
        Record *invoice = f.invoice();
        f.trigger("evoiceActionToolbar:");
        QDialog *sheet = f.sheets().generateSheet();
        QVERIFY(sheet->isVisible());
        QSignalSpy finished(sheet, &QDialog::finished);
        // QDialog::finished reports 1 for Accepted and 0 for Rejected; the close produces the
        // first and Cancel the second, and only Cancel leaves the sheet hidden.
        QVERIFY(!sheet->close());
        QVERIFY(sheet->isVisible());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toInt(), 1);
        // No save panel and an unchanged status show that the close wrote nothing.
        QVERIFY(f.panels.saveRequests().empty());
        QCOMPARE(invoice->integer(QStringLiteral("status")), 0);
        QTest::mouseClick(f.button(sheet, "cancelEvoiceGenerateSheet:"), Qt::LeftButton);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(finished.size(), 2);
        QCOMPARE(finished[1][0].toInt(), 0);
    }

    // Both openers of the details sheet, from the window's button and from the Document menu: the button is off
    // while its sheet is up and on again however the sheet ends; the menu's opener logs first.
    void detailsSheetOpeners_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("ending");
        QTest::newRow("button, OK") << false << "closeEvoiceDetailsSheet:";
        QTest::newRow("button, Cancel") << false << "cancelEvoiceDetailsSheet:";
        QTest::newRow("menu, OK") << true << "closeEvoiceDetailsSheet:";
        QTest::newRow("menu, Cancel") << true << "cancelEvoiceDetailsSheet:";
    }
    void detailsSheetOpeners()
    {
        QFETCH(bool, fromMenu);
        QFETCH(QString, ending);
        EvoiceFixture f;
        f.invoice();
        auto *button = f.child<QPushButton>("eInvoiceDetailsButton");
        if (fromMenu) {
            // The menu item is looked up by its visible text and must carry the same object name
            // as the action triggered in sentDocumentOpensNoSheet.
            auto *menu = f.window.menuBar()->findChild<QMenu *>(QStringLiteral("documentMenu"));
            QAction *item = nullptr;
            for (QAction *candidate : menu->actions())
                if (candidate->iconText() == QStringLiteral("E-Invoice Details…"))
                    item = candidate;
            QVERIFY(item);
            QCOMPARE(item->objectName(), QStringLiteral("openXinvoiceDetailsSheet:"));
            item->trigger();
        } else {
            // infoItem reveals the details button, which must be visible to be clicked.
            f.trigger("infoItem");
            QVERIFY(button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QDialog *details = f.sheets().detailsSheet();
        QVERIFY(details->isVisible());
        // Only the menu opener writes openEInvoiceDetailsSheet to the log.
        QCOMPARE(f.log.lines.contains(QStringLiteral("openEInvoiceDetailsSheet")), fromMenu);
        QVERIFY(!button->isEnabled());
        QTest::mouseClick(details->findChild<QPushButton *>(ending), Qt::LeftButton);
        QVERIFY(!details->isVisible());
        QVERIFY(button->isEnabled());
    }

    // The mailed e-invoice passes the validator, the mail program gets exactly that file, and the invoice is marked
    // sent only once the mail program took it.
    void mailRoadHandsOverAValidFile()
    {
        FakeXdgEmail fake;
        EvoiceFixture f;
        Record *invoice = f.invoice();
        f.trigger("evoiceActionToolbar:");
        QVERIFY2(f.sheets().generateSheet()->isVisible(), qPrintable(f.alertMessages().join(u'\n')));
        QSignalSpy handedOut(&f.sheets(), &EvoiceSheets::mailHandedOut);
        QTest::mouseClick(f.button(f.sheets().generateSheet(), "mailEvoiceAction:"), Qt::LeftButton);
        QVERIFY(!f.sheets().generateSheet()->isVisible());
        // The file is written to the sheets' working folder, named from the supplier's legal name,
        // the title and the number.
        const QString written = QDir(f.sheets().environment().workingFolder)
                                    .filePath(QStringLiteral("Muster Design GmbH - Rechnung - RE-2024-0042.xml"));
        QVERIFY(QFileInfo::exists(written));
        // Still 0 after the click; the hand-out starts when the scheduler reaches 0.36 s, and the
        // spy waits up to 20 s for the mail program to finish.
        QCOMPARE(invoice->integer(QStringLiteral("status")), 0);
        f.scheduler.advance(0.36);
        QVERIFY(handedOut.wait(20000));
        QCOMPARE(invoice->integer(QStringLiteral("status")), 1);

        // Per the expected arguments, index 2 holds the subject, built from the trade name rather
        // than the legal name, index 6 the attachment path and index 7 the recipient.
        const QStringList argv = fake.arguments();
        QCOMPARE(argv.size(), 8);
        QCOMPARE(argv[2], QStringLiteral("Muster Design - Rechnung - RE-2024-0042"));
        QCOMPARE(argv[7], QStringLiteral("einkauf@kunde.example"));
        QFile original(written), attached(argv[6]);
        QVERIFY(original.open(QIODevice::ReadOnly) && attached.open(QIODevice::ReadOnly));
        // Byte-for-byte equality shows the attachment is the written file.
        QCOMPARE(attached.readAll(), original.readAll());

        const QString validator = validatorPath();
        if (validator.isEmpty())
            QFAIL("validate-xrechnung not found beside the source tree (../shared/validation)");
        QProcess check;
        // The validator gets the attached file; it may run for up to 300 s, and on a non-zero exit
        // its output becomes the failure message.
        check.start(validator, {argv[6]});
        QVERIFY(check.waitForFinished(300000));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput() + check.readAllStandardError());
    }

    void failedHandOutLeavesTheInvoiceUnsent()
    {
        FakeXdgEmail fake;
        // Makes the fake mail program exit with code 4, for which the hand-out must report
        // failure.
        qputenv("FAKE_XDG_EMAIL_EXIT", "4");
        EvoiceFixture f;
        Record *invoice = f.invoice();
        f.trigger("evoiceActionToolbar:");
        QSignalSpy handedOut(&f.sheets(), &EvoiceSheets::mailHandedOut);
        QTest::mouseClick(f.button(f.sheets().generateSheet(), "mailEvoiceAction:"), Qt::LeftButton);
        f.scheduler.advance(0.36);
        QVERIFY(handedOut.wait(20000));
        // The signal's first argument is false for a failed hand-out, and the status stays unsent.
        QCOMPARE(handedOut[0][0].toBool(), false);
        QCOMPARE(invoice->integer(QStringLiteral("status")), 0);
    }

    void saveRoadAsksWhereThenMarks_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("expected");
        QTest::newRow("saved") << true << 1;
        QTest::newRow("cancelled") << false << 0;
    }
    void saveRoadAsksWhereThenMarks()
    {
        QFETCH(bool, chosen);
        QFETCH(int, expected);
        EvoiceFixture f;
        Record *invoice = f.invoice();
        const QString target = f.dir.filePath(QStringLiteral("chosen.xml"));
        // answerNext sets what the next save panel returns: a path, or nullopt for a cancelled
        // panel.
        f.panels.answerNext(chosen ? std::optional<QString>(target) : std::nullopt);
        f.trigger("evoiceActionToolbar:");
        QTest::mouseClick(f.button(f.sheets().generateSheet(), "exportEvoiceAction:"), Qt::LeftButton);
        QVERIFY(f.panels.saveRequests().empty()); // 0.35 s later
        // Advancing exactly 0.35 s brings up the single save panel, with the title and message
        // checked below.
        f.scheduler.advance(0.35);
        QCOMPARE(f.panels.saveRequests().size(), std::size_t(1));
        QCOMPARE(f.panels.saveRequests()[0].title, QStringLiteral("Save E-Invoice XML File"));
        QCOMPARE(f.panels.saveRequests()[0].message, QStringLiteral("Choose a location to save your E-Invoice XML file."));
        // The file appears and the status becomes 1 only when a location was chosen.
        QCOMPARE(QFileInfo::exists(target), chosen);
        QCOMPARE(invoice->integer(QStringLiteral("status")), expected);
    }

    // The details sheet edits the buyer's fields; its send button leads on to the mail 0.36 s and 0.72 s later.
    void detailsSheetEditsAndSends()
    {
        FakeXdgEmail fake;
        EvoiceFixture f;
        Record *invoice = f.invoice();
        f.trigger("openEnvoiceDetailsSheet:");
        QDialog *details = f.sheets().detailsSheet();
        QVERIFY(details->isVisible());
        auto *city = details->findChild<QLineEdit *>("evoiceCity");
        QCOMPARE(city->text(), QStringLiteral("München"));
        // The edit reaches the record when the sheet's send button is pressed, before any delay.
        city->setText(QStringLiteral("Augsburg"));
        QTest::mouseClick(f.button(details, "sendEvoiceActionFromDetails:"), Qt::LeftButton);
        QVERIFY(!details->isVisible());
        QCOMPARE(invoice->text(QStringLiteral("evoiceCity")), QStringLiteral("Augsburg"));
        // At 0.36 s the generate sheet appears, at 0.72 s it is gone, and after a third step the
        // hand-out completes.
        f.scheduler.advance(0.36);
        QVERIFY(f.sheets().generateSheet()->isVisible());
        QSignalSpy handedOut(&f.sheets(), &EvoiceSheets::mailHandedOut);
        f.scheduler.advance(0.36);
        QVERIFY(!f.sheets().generateSheet()->isVisible());
        f.scheduler.advance(0.36);
        QVERIFY(handedOut.wait(20000));
        QFile attached(fake.arguments().value(6));
        QVERIFY(attached.open(QIODevice::ReadOnly));
        // The attachment carries the edited city, so the edit took effect before the file was
        // written.
        QVERIFY(attached.readAll().contains("Augsburg"));
        QCOMPARE(invoice->integer(QStringLiteral("status")), 1);
    }

    // A new user enters the company's e-invoice data in the preferences window, opened from the main window, and
    // saves the e-invoice of an invoice: the file passes the validator.
    void companyDataFromThePreferencesMakesAValidEInvoice()
    {
        EvoiceFixture f(false);
        // The factory makes showPreferences: open a PreferencesWindow for this session, parented
        // to the main window so findChild can reach it.
        f.window.setPreferencesWindowFactory([&f] { return new PreferencesWindow(f.session, {}, &f.window); });
        f.trigger("showPreferences:");
        auto *preferences = f.window.findChild<PreferencesWindow *>();
        QVERIFY(preferences && preferences->isVisible());
        const QVariantMap entered = supplierSettings();
        for (auto it = entered.cbegin(); it != entered.cend(); ++it) {
            const PreferenceField *field = nullptr;
            // Finds the field whose key matches the settings key; its pane tag selects the toolbar
            // action and its object name selects the control.
            for (const PreferenceField &candidate : preferenceFields())
                if (QLatin1String(candidate.key()) == it.key())
                    field = &candidate;
            QVERIFY2(field, qPrintable(it.key()));
            preferences->findChild<QToolBar *>()->actions().at(paneIndex(field->pane))->trigger();
            QWidget *control = preferences->findChild<QWidget *>(field->objectName());
            QVERIFY2(control && control->isVisible(), qPrintable(it.key()));
            // A checkbox is clicked only when its state differs, so it ends at the wanted value.
            if (auto *box = qobject_cast<QCheckBox *>(control)) {
                if (box->isChecked() != it.value().toBool())
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            } else {
                auto *line = qobject_cast<QLineEdit *>(control);
                QVERIFY2(line, qPrintable(it.key()));
                // Line edits get focus and then keystrokes, entering the value as typing would.
                line->setFocus();
                QTest::keyClicks(line, it.value().toString());
            }
            // Each value must reach the defaults as soon as it is entered, without closing the
            // window.
            QCOMPARE(f.defaults.object(it.key()), it.value());
        }
        preferences->close();

        f.invoice();
        f.trigger("evoiceActionToolbar:");
        // With the supplier data entered through the window, the check passes; on failure the
        // alerts explain why.
        QVERIFY2(f.sheets().generateSheet()->isVisible(), qPrintable(f.alertMessages().join(u'\n')));
        const QString target = f.dir.filePath(QStringLiteral("from-the-window.xml"));
        // The next save panel answers with this path, so the export writes there after 0.35 s.
        f.panels.answerNext(target);
        QTest::mouseClick(f.button(f.sheets().generateSheet(), "exportEvoiceAction:"), Qt::LeftButton);
        f.scheduler.advance(0.35);
        QVERIFY(QFileInfo::exists(target));
        const QString validator = validatorPath();
        if (validator.isEmpty())
            QFAIL("validate-xrechnung not found beside the source tree (../shared/validation)");
        QProcess check;
        check.start(validator, {target});
        QVERIFY(check.waitForFinished(300000));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput() + check.readAllStandardError());
    }

    void cancelledDetailsChangeNothing()
    {
        EvoiceFixture f;
        Record *invoice = f.invoice();
        f.trigger("openEnvoiceDetailsSheet:");
        QDialog *details = f.sheets().detailsSheet();
        // Cancel must discard the typed city, leaving the record's München.
        details->findChild<QLineEdit *>("evoiceCity")->setText(QStringLiteral("Augsburg"));
        QTest::mouseClick(f.button(details, "cancelEvoiceDetailsSheet:"), Qt::LeftButton);
        QCOMPARE(invoice->text(QStringLiteral("evoiceCity")), QStringLiteral("München"));
    }
};

QTEST_MAIN(EvoiceSheetsTest)
#include "tst_evoicesheets.moc"
