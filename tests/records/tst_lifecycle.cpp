/*
 * Tests the document lifecycle commands against an in-memory document fixture: adding invoices and
 * quotes, converting a quote, deleting with an optional counter adjustment, duplicating, marking a
 * document dispatched and generating a client number. RecordingWindow turns every request a
 * command makes of the main window into one string, so a test can compare the exact sequence.
 * Lifecycle adds helpers on top of the fixture: listed inserts a document dated now, select
 * relists and then selects, and alertTitles collects the titles of the alerts shown. Tests queue
 * alert answers with answerNext before running a command, or set holdSheets and answer later,
 * after changing state in between.
 */
#include "tst_calc_fixture.h"

#include "records/filter/listfilter.h"
#include "records/lifecycle/documentcommands.h"
#include "records/lifecycle/documentwindow.h"

#include <QTest>
#include <QTranslator>
#include <QUuid>

using namespace keft;

namespace {

// Records what the commands ask of the main window.
class RecordingWindow final : public DocumentWindow
{
public:
    void showFilterImage(const QString &imageName) override { calls << "image " + imageName; }
    void showAddressTab() override { calls << QStringLiteral("address tab"); }
    void focusClientName() override { calls << QStringLiteral("focus client name"); }
    void focusDocumentList() override { calls << QStringLiteral("focus list"); }
    void focusDispatchNumber() override { calls << QStringLiteral("focus dispatch number"); }
    void showPopoverClientNumber(const QString &number) override { calls << "client number " + number; }
    // One entry per request, in call order; tests compare the whole list, so these exact texts
    // matter.
    QStringList calls;
};

struct Lifecycle : test::DocumentFixture
{
    RecordingWindow window;

    // The document the last command made current; number reads its "number" text.
    Record *current() const { return session.currentInvoice(); }
    QString number() const { return current()->text(QStringLiteral("number")); }

    // Kind 1 is an invoice and 0 a quote. The document is only inserted, so callers must relist or
    // select before the session's figures or controller can see it.
    Record *listed(qint64 kind, qint64 status = 0, const QString &number = {})
    {
        return document({{"kind", kind}, {"status", status}, {"number", number}, {"date", clock.now()}});
    }

    void select(Record *document)
    {
        // Relisting first puts documents just inserted by listed among the controller's objects
        // before one is selected.
        relist();
        session.invoicesController.setSelectedObjects({document});
    }

    QStringList alertTitles() const
    {
        QStringList titles;
        for (const Alert &a : alerts.shown)
            titles << a.title;
        return titles;
    }
};

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void newDocumentsAreNumbered()
    {
        Lifecycle f;
        // With invCount 1000 and five listed invoices, the new invoice is 1000 + 5 + 1 = 1006; the
        // year comes from the fixture clock.
        f.settings({{"invHaveNumber", true}, {"quotHaveNumber", true}, {"invPattern", "RE-%YEAR%-%COUNT%"},
                    {"invCount", 1000}, {"quotPattern", "Q%COUNT%"}, {"quotCount", 0}});
        for (int i = 0; i < 5; ++i)
            f.listed(1);
        for (int i = 0; i < 3; ++i)
            f.listed(0);
        // The figures used for numbering are taken from the relisted documents, so all eight must
        // be listed before adding.
        f.relist();
        addInvoice(f.session, f.window);
        QCOMPARE(f.number(), QStringLiteral("RE-2025-1006"));
        // The new invoice counts now, but quotes count only quotes.
        addQuote(f.session, f.window);
        QCOMPARE(f.number(), QStringLiteral("Q4"));
    }

    void newDocumentValues_data()
    {
        QTest::addColumn<bool>("invoice");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QVariantMap>("fromSettings"); // the values the settings give; "dueInDays" from now

        // Each setting has its own value, so a text or rate taken from the wrong setting shows.
        const QVariantMap every{{"invHaveNumber", true}, {"invPattern", "%DAY%.%MONTH%.%YEAR%/%COUNT%"},
                                {"quotHaveNumber", true}, {"quotPattern", "Q%COUNT%"},
                                {"invHaveDueDate", true}, {"invDefaultDueDate", 2},
                                {"quotHaveValidity", true}, {"quotDefaultValidity", 3},
                                {"locInvoice", "Invoice"}, {"locQuote", "Quote"},
                                {"tempInvConditions", "Net 21"}, {"tempQuotConditions", "Valid 4 weeks"},
                                {"tempInvFooter", "Bank"}, {"tempQuotFooter", "Thank you"},
                                {"tempInvMisc", "Order 7"}, {"tempQuotMisc", "Offer 7"},
                                {"prefsCurrency", "EUR"}, {"tax1Rate", 0.19}, {"tax2Rate", 0.07}, {"tax3Rate", 0.05}};
        // Settings and attributes use different names: tax1Rate becomes tax1Percent and
        // prefsCurrency becomes currency.
        const QVariantMap rates{{"tax1Percent", 0.19}, {"tax2Percent", 0.07}, {"tax3Percent", 0.05},
                                {"currency", "EUR"}};
        QVariantMap invoice = rates;
        // The fixture day with count 0 + 0 invoices + 1 gives 3.3.2025/1. invDefaultDueDate 2
        // selects the 21-day term, and locInvoice gives the title.
        invoice.insert(QVariantMap{{"number", "3.3.2025/1"}, {"dueInDays", 21}, {"title", "Invoice"},
                                   {"conditions", "Net 21"}, {"footer", "Bank"}, {"misc1", "Order 7"}});
        QVariantMap quote = rates;
        // No quotes exist and quotCount is unset, so the number is Q1. quotDefaultValidity 3
        // selects the 28-day term.
        quote.insert(QVariantMap{{"number", "Q1"}, {"dueInDays", 28}, {"title", "Quote"},
                                 {"conditions", "Valid 4 weeks"}, {"footer", "Thank you"}, {"misc1", "Offer 7"}});
        // Without settings: no number, due now, empty texts, no currency, rates of 0.
        const QVariantMap none{{"number", ""}, {"dueInDays", 0}, {"title", ""}, {"conditions", ""}, {"footer", ""},
                               {"misc1", ""}, {"currency", ""}, {"tax1Percent", 0}, {"tax2Percent", 0},
                               {"tax3Percent", 0}};

        QTest::newRow("invoice, every setting") << true << every << invoice;
        QTest::newRow("quote, every setting") << false << every << quote;
        QTest::newRow("invoice, no settings") << true << QVariantMap() << none;
        QTest::newRow("quote, no settings") << false << QVariantMap() << none;
    }

    // Every attribute of a new document: what it is given, and that all others stay unset.
    void newDocumentValues()
    {
        QFETCH(bool, invoice);
        QFETCH(QVariantMap, settings);
        QFETCH(QVariantMap, fromSettings);
        Lifecycle f;
        f.settings(settings);
        const QDateTime now = f.clock.now();

        invoice ? addInvoice(f.session, f.window) : addQuote(f.session, f.window);
        Record *d = f.current();
        QVERIFY(d);

        // dueInDays is turned into an absolute due date relative to the fixture clock, because the
        // record stores a date.
        QVariantMap expected = fromSettings;
        expected.insert("due", now.addDays(expected.take("dueInDays").toInt()));
        expected.insert("kind", invoice ? 1 : 0);
        // Integer attributes that a new document sets to zero.
        for (const char *name : {"status", "tax1Kind", "tax2Kind", "tax3Kind", "discountKind", "misc2"})
            expected.insert(name, 0);
        // Text attributes set to the empty string rather than left unset.
        for (const char *name : {"address", "clientNumber", "customerTitle", "customerName", "customerVATID", "notes",
                                 "dispatchNumber", "shippingTitle", "shippingSubtitle", "discountTitle",
                                 "discountSubtitle", "miscString1", "miscString2", "miscString3"})
            expected.insert(name, "");
        if (invoice) { // a new quote leaves them unset
            expected.insert("subject", "");
            expected.insert("invoiceMisc2", "");
        }
        // Every date attribute starts at the moment of creation.
        for (const char *name : {"date", "sent", "dispatched", "paid", "misc5"})
            expected.insert(name, now);
        for (const char *name : {"amount", "subAmount", "paidAmount", "dueAmount", "tax1Amount", "tax2Amount",
                                 "tax3Amount", "shippingAmount", "discountAmount", "misc3"})
            expected.insert(name, 0.0);
        expected.insert("isDispatched", false);
        expected.insert("misc4", false);
        // Lines for the entity's attributes are built from expected, so an attribute absent from
        // expected must be unset on the record. uniqueID is left out because it is random and is
        // checked below.
        const QString wrong = test::mismatches(test::attributeLines(*d, {"uniqueID"}),
                                               test::attributeLines(d->entity(), expected));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        const QString id = d->text(QStringLiteral("uniqueID"));
        // The identity must parse as a UUID; a null result means it does not.
        QVERIFY2(!QUuid::fromString(id).isNull(), qPrintable(id));
        QVERIFY(d->relatedSet(QStringLiteral("items")).isEmpty());
        // Creating a document sets this default to true.
        QVERIFY(f.defaults.boolean(QStringLiteral("isFirstInvoiceEverCreated")));
        // A new document asks the window for the template image, then the address tab, then focus
        // on the client name.
        QCOMPARE(f.window.calls, QStringList({"image torchTemplate", "address tab", "focus client name"}));

        // The next document has an identity of its own.
        invoice ? addInvoice(f.session, f.window) : addQuote(f.session, f.window);
        QVERIFY(f.current() != d);
        QVERIFY(f.current()->text(QStringLiteral("uniqueID")) != id);
    }

    // Numbering on, but no pattern: the number stays unset.
    void missingPatternLeavesTheNumberUnset()
    {
        Lifecycle f;
        // Numbering is switched on, but without invPattern there is nothing to fill in.
        f.settings({{"invHaveNumber", true}});
        addInvoice(f.session, f.window);
        QVERIFY(!f.current()->isSet(QStringLiteral("number")));
    }

    // A filter showing only paid invoices is cleared first: the number counts every invoice.
    void newDocumentUnderAFilterCountsEveryDocument()
    {
        Lifecycle f;
        f.settings({{"invHaveNumber", true}, {"invPattern", "%COUNT%"}});
        f.listed(1, 3);
        f.listed(1, 1);
        f.listed(1, 0);
        f.relist();
        f.session.setFilterTag(3);
        setFilterPredicate(f.session);
        // Under the status-3 filter the figure counts only one invoice. If the command numbered
        // from it, the new number would be 2 instead of 4.
        QCOMPARE(f.session.figures().invoiceCountForNumber, 1u);
        addInvoice(f.session, f.window);
        // Three invoices of any status + 1 gives 4.
        QCOMPARE(f.number(), QStringLiteral("4"));
        // The filter tag is reset to 0 and the controller's filter is removed.
        QCOMPARE(f.session.filterTag(), 0u);
        QVERIFY(!f.session.invoicesController.hasFilter());
        QCOMPARE(f.window.calls.first(), QStringLiteral("image torchTemplate"));
    }

    void convertedQuoteCountsItself()
    {
        Lifecycle f;
        f.settings({{"invHaveNumber", true}, {"invPattern", "%COUNT%"}, {"invCount", 0}, {"locInvoice", "Invoice"},
                    {"tempInvFooter", "Thanks"}, {"invHaveDueDate", true}, {"invDefaultDueDate", 1}});
        for (int i = 0; i < 4; ++i)
            f.listed(1);
        // A quote with a status and an amount, which the conversion must keep.
        Record *quote = f.listed(0, 1, QStringLiteral("Q7"));
        quote->setValue(QStringLiteral("title"), QStringLiteral("Quote"));
        quote->setValue(QStringLiteral("amount"), 12.5);
        f.select(quote);
        // The conversion must clear this filter tag.
        f.session.setFilterTag(4);
        setFilterPredicate(f.session);

        // No answer is queued and the conversion still goes ahead, so the confirmation is accepted
        // here.
        convertQuoteToInvoice(f.session, f.window);
        QCOMPARE(f.alertTitles(), QStringList{"Convert Into Invoice"});
        QCOMPARE(f.alerts.shown[0].message,
                 QStringLiteral("Do you really want to convert the selected quote into an invoice? This will also "
                                "change the title, the boilerplate text, the counter for your invoice numbering, and "
                                "you can't undo this action."));
        QCOMPARE(f.alerts.shown[0].buttons, QStringList({"Convert", "Cancel"}));
        // The conversion changes the selected record in place: kind 1 makes it an invoice.
        QCOMPARE(quote->integer(QStringLiteral("kind")), 1);
        // With invCount 0, five invoices are counted, including the converted quote itself, which
        // gives 5 and not 6.
        QCOMPARE(quote->text(QStringLiteral("number")), QStringLiteral("5"));
        QCOMPARE(quote->text(QStringLiteral("title")), QStringLiteral("Invoice"));
        QCOMPARE(quote->text(QStringLiteral("footer")), QStringLiteral("Thanks"));
        // No tempInvConditions setting is given, so the quote's conditions are not kept but
        // cleared.
        QCOMPARE(quote->text(QStringLiteral("conditions")), QString());
        // invDefaultDueDate 1 selects the 14-day term, counted from the moment of conversion.
        QCOMPARE(quote->date(QStringLiteral("due")), f.clock.now().addDays(14));
        QCOMPARE(quote->integer(QStringLiteral("status")), 1);
        QCOMPARE(quote->real(QStringLiteral("amount")), 12.5);
        QCOMPARE(f.session.filterTag(), 0u);

        addInvoice(f.session, f.window);
        // The converted quote now counts as one of five invoices, so the next invoice is 0 + 5 + 1
        // = 6.
        QCOMPARE(f.number(), QStringLiteral("6"));
    }

    // Alert texts are looked up in the application's string table; the "OK" of a simple alert is not.
    void alertTextsAreLookedUp()
    {
        // Marks every text from the "Keft" context with brackets. Any other context returns an
        // empty string, which counts as no translation.
        struct MarkingTable : QTranslator
        {
            QString translate(const char *context, const char *text, const char *, int) const override
            {
                return qstrcmp(context, "Keft") == 0 ? u'[' + QLatin1String(text) + u']' : QString();
            }
            // Reporting non-empty makes the application consult this translator.
            bool isEmpty() const override { return false; }
        } table;
        // The translator must be installed before the command runs, so the alert texts are looked
        // up while it is active.
        QCoreApplication::installTranslator(&table);
        Lifecycle f;
        f.select(f.listed(1));
        convertQuoteToInvoice(f.session, f.window);
        // Removed before the table goes out of scope and before any assertion can return early, so
        // later tests see untranslated texts.
        QCoreApplication::removeTranslator(&table);
        QCOMPARE(f.alerts.shown[0].title, QStringLiteral("[Sorry!]"));
        QCOMPARE(f.alerts.shown[0].message, QStringLiteral("[You can't convert an invoice into a quote.]"));
        // Not bracketed: the button text of a simple alert skips the lookup.
        QCOMPARE(f.alerts.shown[0].buttons, QStringList{"OK"});
    }

    void convertRefusedOrCancelled()
    {
        Lifecycle f;
        Record *invoice = f.listed(1);
        f.select(invoice);
        // An invoice is selected, so the command only explains itself with one alert.
        convertQuoteToInvoice(f.session, f.window);
        QCOMPARE(f.alerts.shown.size(), size_t(1));
        QCOMPARE(f.alerts.shown[0].title, QStringLiteral("Sorry!"));
        QCOMPARE(f.alerts.shown[0].message, QStringLiteral("You can't convert an invoice into a quote."));
        QCOMPARE(f.alerts.shown[0].buttons, QStringList{"OK"});

        Record *quote = f.listed(0, 0, QStringLiteral("Q1"));
        f.select(quote);
        f.session.setFilterTag(4);
        setFilterPredicate(f.session);
        // Cancels the confirmation: the quote, its number, the filter tag and the window must all
        // stay untouched.
        f.alerts.answerNext(AlternateButton);
        convertQuoteToInvoice(f.session, f.window);
        QCOMPARE(quote->integer(QStringLiteral("kind")), 0);
        QCOMPARE(quote->text(QStringLiteral("number")), QStringLiteral("Q1"));
        QCOMPARE(f.session.filterTag(), 4u);
        QVERIFY(f.window.calls.isEmpty());
    }

    void deleteWithCounterAdjustment_data()
    {
        QTest::addColumn<int>("adjust");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("next");
        // Five invoices from counter 0 are numbered 1 to 5, and four remain after the delete.
        // Adjusting raises invCount to 1, so the next is 1 + 4 + 1 = 6. Without adjusting it is 0
        // + 4 + 1 = 5, reusing a number.
        QTest::newRow("adjusted") << int(DefaultButton) << "1" << "6";
        QTest::newRow("not adjusted: the number comes again") << int(AlternateButton) << "0" << "5";
    }

    void deleteWithCounterAdjustment()
    {
        QFETCH(int, adjust);
        QFETCH(QString, counter);
        QFETCH(QString, next);
        Lifecycle f;
        // The counter is given as text; its leading integer is used.
        f.settings({{"invHaveNumber", true}, {"invPattern", "%COUNT%"}, {"invCount", "0"}});
        for (int i = 0; i < 5; ++i)
            addInvoice(f.session, f.window);
        QCOMPARE(f.number(), QStringLiteral("5"));

        // The first answer confirms the deletion, the second decides whether to adjust the
        // counter.
        f.alerts.answerNext(DefaultButton);
        f.alerts.answerNext(adjust);
        deleteInvoice(f.session, f.window);
        QCOMPARE(f.alertTitles(), QStringList({"Delete Invoice", "Adjust Counter"}));
        QCOMPARE(f.alerts.shown[1].message,
                 QStringLiteral("Do you want Keft to automatically adjust your invoice counter so that you won't use "
                                "the same invoice number twice?"));
        QCOMPARE(f.alerts.shown[1].buttons, QStringList({"Adjust Counter", "Cancel"}));
        // The record is really removed from the context, and the figures are relisted to four.
        QCOMPARE(f.context->fetchAll(QStringLiteral("Invoice")).size(), 4);
        QCOMPARE(f.session.figures().invoiceCountForNumber, 4u);
        QCOMPARE(f.defaults.string(QStringLiteral("invCount")), counter);

        addInvoice(f.session, f.window);
        QCOMPARE(f.number(), next);
    }

    void deleteQuoteAdjustsTheQuoteCounter()
    {
        Lifecycle f;
        // Both counters are text. Only the quote counter may change when a quote is deleted.
        f.settings({{"quotCount", "-3"}, {"invCount", "7"}});
        f.select(f.listed(0, 2));
        // Nothing is queued, and both alerts are accepted.
        deleteInvoice(f.session, f.window);
        QCOMPARE(f.alertTitles(), QStringList({"Delete Quote", "Adjust Counter"}));
        QCOMPARE(f.alerts.shown[0].message,
                 QStringLiteral("Deleting quotes is permanent and cannot be undone. Do you really want to delete the "
                                "selected quote?"));
        QCOMPARE(f.alerts.shown[0].buttons, QStringList({"Delete", "Cancel"}));
        QVERIFY(f.alerts.shown[1].message.contains(QStringLiteral("your quote counter")));
        // The quote counter moves from -3 to -2; negative values are kept as numbers.
        QCOMPARE(f.defaults.string(QStringLiteral("quotCount")), QStringLiteral("-2"));
        QCOMPARE(f.defaults.string(QStringLiteral("invCount")), QStringLiteral("7"));
        QVERIFY(f.context->fetchAll(QStringLiteral("Invoice")).isEmpty());
    }

    void deleteSentInvoiceRefused()
    {
        Lifecycle f;
        // Status 4 is refused with an error instead of a confirmation.
        Record *sent = f.listed(1, 4);
        f.select(sent);
        deleteInvoice(f.session, f.window);
        QCOMPARE(f.alerts.shown.size(), size_t(1));
        QCOMPARE(f.alerts.shown[0].title, QStringLiteral("Error!"));
        QCOMPARE(f.alerts.shown[0].message,
                 QStringLiteral("The selected invoice is marked as already sent. If you really need to delete it, "
                                "please set its status back to 'Created' first."));
        QVERIFY(!sent->isDeleted());
    }

    void deleteCancelledChangesNothing()
    {
        Lifecycle f;
        Record *invoice = f.listed(1);
        f.select(invoice);
        // A filter tag that a cancelled deletion must leave as it is.
        f.session.setFilterTag(8);
        setFilterPredicate(f.session);
        f.alerts.answerNext(AlternateButton);
        deleteInvoice(f.session, f.window);
        QCOMPARE(f.alertTitles(), QStringList{"Delete Invoice"});
        QCOMPARE(f.alerts.shown[0].message,
                 QStringLiteral("Deleting invoices is permanent and cannot be undone. Do you really want to delete "
                                "the selected invoice?"));
        QVERIFY(!invoice->isDeleted());
        QCOMPARE(f.session.filterTag(), 8u);
    }

    // The user may select another document while the sheet is open: the one asked about is deleted.
    void deleteActsOnTheDocumentAskedAbout()
    {
        Lifecycle f;
        // Held sheets stay open until answerHeldSheet, so the selection can change in between.
        f.alerts.holdSheets = true;
        Record *asked = f.listed(1);
        Record *other = f.listed(1);
        f.select(asked);
        deleteInvoice(f.session, f.window);
        f.session.invoicesController.setSelectedObjects({other});
        f.alerts.answerHeldSheet(DefaultButton);
        QVERIFY(asked->isDeleted());
        QVERIFY(!other->isDeleted());
    }

    // Deleted meanwhile (for instance by an undo of its creation): the late answer does nothing.
    void deleteAnsweredAfterTheDocumentWentAway()
    {
        Lifecycle f;
        f.alerts.holdSheets = true;
        Record *asked = f.listed(1);
        f.select(asked);
        deleteInvoice(f.session, f.window);
        // The record is removed from the context while the confirmation is still open.
        f.context->remove(asked);
        f.alerts.answerHeldSheet(DefaultButton);
        // The late confirmation shows no counter alert and no further alert.
        QCOMPARE(f.alertTitles(), QStringList{"Delete Invoice"});
    }

    void duplicate_data()
    {
        QTest::addColumn<qint64>("tag");
        QTest::addColumn<int>("items");
        QTest::newRow("tag 1 copies the items") << qint64(1) << 2;
        QTest::newRow("tag 0 copies no items") << qint64(0) << 0;
    }

    void duplicate()
    {
        QFETCH(qint64, tag);
        QFETCH(int, items);
        Lifecycle f;
        // Without a due-date setting, the copy's due date is the moment of duplication.
        f.settings({{"invHaveNumber", true}, {"invPattern", "%COUNT%"}, {"invHaveDueDate", false}});
        const QDateTime earlier = f.clock.now().addDays(-40);
        // A paid, dispatched invoice dated 40 days back; the copy must reset its payment and
        // dispatch state.
        Record *source = f.document({{"kind", 1}, {"status", 3}, {"number", "1"}, {"uniqueID", "SOURCE"},
                                     {"customerName", "Ada"}, {"amount", 119}, {"paidAmount", 119},
                                     {"dueAmount", 0}, {"isPaid", true}, {"paid", earlier}, {"date", earlier},
                                     {"dispatchNumber", "D1"}, {"isDispatched", true}});
        f.item(source, {{"uniqueID", "ITEM-A"}, {"baseAmount", 60}});
        f.item(source, {{"uniqueID", "ITEM-B"}, {"baseAmount", 40}});
        f.select(source);
        // Moves the clock on after the source was made, so the copy's dates must come from the
        // clock at duplication.
        f.clock.advance(1000);
        f.session.setFilterTag(3);
        setFilterPredicate(f.session);

        // The tag decides whether the items are copied: 1 copies them, 0 copies none.
        duplicateInvoice(f.session, f.window, tag);

        Record *copy = f.current();
        QVERIFY(copy && copy != source);
        QCOMPARE(copy->text(QStringLiteral("customerName")), QStringLiteral("Ada"));
        QCOMPARE(copy->real(QStringLiteral("amount")), 119.0);
        // One existing invoice with the default counter 0 gives 0 + 1 + 1 = 2.
        QCOMPARE(copy->text(QStringLiteral("number")), QStringLiteral("2"));
        QVERIFY(copy->text(QStringLiteral("uniqueID")) != QStringLiteral("SOURCE"));
        // The copy is reset to status 0 with nothing paid and nothing dispatched, and isPaid is
        // left unset.
        QCOMPARE(copy->integer(QStringLiteral("status")), 0);
        QCOMPARE(copy->real(QStringLiteral("paidAmount")), 0.0);
        QCOMPARE(copy->text(QStringLiteral("dispatchNumber")), QString());
        QVERIFY(!copy->flag(QStringLiteral("isDispatched")));
        QVERIFY(!copy->isSet(QStringLiteral("isPaid")));
        for (const char *date : {"date", "due", "paid", "sent", "dispatched"})
            QCOMPARE(copy->date(QLatin1String(date)), f.clock.now());
        QStringList itemIDs;
        for (const Record *item : copy->relatedSet(QStringLiteral("items")))
            itemIDs << item->text(QStringLiteral("uniqueID"));
        QCOMPARE(itemIDs.size(), items);
        if (items)
            QCOMPARE(itemIDs, QStringList({"ITEM-A", "ITEM-B"}));
        // The source keeps both of its items in either case.
        QCOMPARE(source->relatedSet(QStringLiteral("items")).size(), 2);
        // Unlike a new document, a duplicate ends with focus on the document list.
        QCOMPARE(f.window.calls, QStringList({"image torchTemplate", "address tab", "focus list"}));
    }

    void dispatchDateAndClientNumber()
    {
        Lifecycle f;
        f.settings({{"clientPattern", "K-%COUNT%"}, {"clientCount", "10"}});
        Record *d = f.listed(1);
        d->setValue(QStringLiteral("dispatched"), f.clock.now().addDays(-3));
        f.select(d);
        // The dispatched date set 3 days back must be replaced by the current clock time.
        f.clock.advance(5000);
        setDispatched(f.session, f.window);
        QCOMPARE(d->date(QStringLiteral("dispatched")), f.clock.now());

        // One address is on file, so the client number is 10 + 1 + 1 = 12.
        f.context->insert(QStringLiteral("Address"));
        f.session.addressesController.rearrange();
        generateClientNumber(f.session, f.window);
        // The client number is only shown in a popover; it is not written to the selected
        // document.
        QVERIFY(!d->isSet(QStringLiteral("clientNumber")));
        QCOMPARE(f.window.calls, QStringList({"focus dispatch number", "client number K-12"}));
    }
};

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
