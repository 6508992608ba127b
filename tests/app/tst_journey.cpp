// A user's first session with Keft, from an empty store to a restart that finds everything again.
#include "journeyrun.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace keft;
using keft::test::Run;

// One slot runs two sessions on the same temporary home. The second session must find what the
// first saved.
class JourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void fromAnEmptyStoreToARestart()
    {
        QTemporaryDir home;
        {
            // The first run lives in this scope, so it is destroyed before the second run opens
            // the same home.
            Run run(home.path());
            QVERIFY(run.documents().isEmpty());

            run.trigger("addInvoice:");
            QCOMPARE(run.documents().size(), 1);
            Record *invoice = run.session.currentInvoice();
            // The first invoice is numbered RE-1, and the client name field gets the focus.
            QCOMPARE(invoice->text(QStringLiteral("number")), QStringLiteral("RE-1"));
            QVERIFY(run.child("clientName")->hasFocus());
            run.type("clientName", QStringLiteral("Muster GmbH"), true);
            run.type("addressView", QStringLiteral("Muster GmbH"));
            // Return in the address view starts a new line, which yields the two-line address
            // checked below.
            QTest::keyClick(run.child("addressView"), Qt::Key_Return);
            QTest::keyClicks(run.child("addressView"), QStringLiteral("Hauptstraße 1"));
            run.type("numberView", QStringLiteral("RE-2025-100"), true);

            run.trigger("infoItem");
            run.type("dateView", QStringLiteral("2025-02-14"), true);
            run.type("notesView", QStringLiteral("Call before delivery"));
            auto *status = run.child<QComboBox>("statusPopUp");
            status->setCurrentIndex(1);
            // setCurrentIndex alone does not emit activated, which Qt sends only for user choices,
            // so the signal is emitted by hand.
            emit status->activated(1); // Sent
            QCOMPARE(invoice->text(QStringLiteral("address")), QStringLiteral("Muster GmbH\nHauptstraße 1"));
            QCOMPARE(invoice->text(QStringLiteral("notes")), QStringLiteral("Call before delivery"));
            // The first row of the documents list starts with the client name typed above.
            QVERIFY(run.window.findChild<QListView *>(QStringLiteral("invoicesTableView"))
                        ->model()->index(0, 0).data().toString().startsWith(QStringLiteral("Muster GmbH")));

            run.trigger("addQuote:");
            Record *quote = run.session.currentInvoice();
            // A quote has kind 0 and its own AN number series.
            QCOMPARE(quote->integer(QStringLiteral("kind")), qint64(0));
            QCOMPARE(quote->text(QStringLiteral("number")), QStringLiteral("AN-1"));
            run.type("clientName", QStringLiteral("Beispiel AG"), true);

            run.trigger("convertQuoteToInvoice:"); // answered "Convert"
            // Converting sets the kind to 1, gives an RE number, and changes the delete action's
            // label.
            QCOMPARE(quote->integer(QStringLiteral("kind")), qint64(1));
            QCOMPARE(quote->text(QStringLiteral("number")), QStringLiteral("RE-2"));
            QCOMPARE(run.window.actions().action(ActionId::deleteInvoice)->iconText(),
                     QStringLiteral("Delete Invoice"));

            // Deleting the converted document, the second invoice, brings the invoice counter back
            // to 1.
            run.trigger("deleteInvoice:"); // answered "Delete", then "Adjust Counter"
            QCOMPARE(run.documents().size(), 1);
            QCOMPARE(run.defaults.string(QStringLiteral("invCount")), QStringLiteral("1"));
            const std::vector<Alert> &asked = run.alerts.shown();
            QCOMPARE(asked.back().title, QStringLiteral("Adjust Counter"));

            // Undo restores the document, but not the counter; the check after the restart still
            // finds 1.
            run.trigger("undo:");
            QCOMPARE(run.documents().size(), 2);

            run.trigger("terminate:");
            // terminate: must have saved the store before the run ends.
            QVERIFY(run.saved);
        }
        Run again(home.path());
        const QList<Record *> documents = again.documents();
        QCOMPARE(documents.size(), 2);
        QCOMPARE(again.defaults.string(QStringLiteral("invCount")), QStringLiteral("1"));
        Record *invoice = nullptr, *converted = nullptr;
        for (Record *d : documents)
            (d->text(QStringLiteral("customerName")) == QLatin1String("Muster GmbH") ? invoice : converted) = d;
        QVERIFY(invoice && converted);
        QCOMPARE(invoice->text(QStringLiteral("number")), QStringLiteral("RE-2025-100"));
        QCOMPARE(invoice->text(QStringLiteral("address")), QStringLiteral("Muster GmbH\nHauptstraße 1"));
        // The stored date is compared in local time, which is the day typed into the date field.
        QCOMPARE(invoice->date(QStringLiteral("date")).toLocalTime().date(), QDate(2025, 2, 14));
        // At least 1, because the invoice was marked as sent and its status may have moved on by
        // the time of the check.
        QVERIFY(invoice->integer(QStringLiteral("status")) >= 1); // sent, and by now due
        QCOMPARE(invoice->text(QStringLiteral("notes")), QStringLiteral("Call before delivery"));
        QCOMPARE(converted->text(QStringLiteral("customerName")), QStringLiteral("Beispiel AG"));
        QCOMPARE(converted->integer(QStringLiteral("kind")), qint64(1));

        // The window shows what was stored.
        again.session.invoicesController.setSelectedObjects({invoice});
        QCOMPARE(again.child<QLineEdit>("clientName")->text(), QStringLiteral("Muster GmbH"));
        QCOMPARE(again.child<QPlainTextEdit>("notesView")->toPlainText(), QStringLiteral("Call before delivery"));
    }
};

QTEST_MAIN(JourneyTest)
#include "tst_journey.moc"
