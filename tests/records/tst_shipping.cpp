/*
 * Tests ShippingActions against a SessionFixture session. A shipping form or a selected
 * "RecentShipping" entry is written onto the current document, the document's totals and the
 * session's list figures are recomputed, and the view's popover is closed. A confirmed form is
 * also added to the catalogue unless an entry with the same title and amount is already there.
 * init builds a fresh fixture, view state and actions before every test slot, so counters and the
 * catalogue start empty each time. Forms go through closeShippingPopover; catalogue entries go
 * through selectRecentShipping, which acts on the array controller's current selection.
 */
#include "records/shipping/shippingactions.h"

#include "sessionfixture.h"

#include <QtTest>

using namespace keft;
using namespace keft::test;

namespace {

// Counts popover closes and does nothing else, so a test can check that an action closed the
// popover exactly once.
struct RecordingShippingView : ShippingView
{
    int closed = 0;
    void closeShippingPopover() override { ++closed; }
};

// Sets only the enabled flag, title and amount; every other field keeps ShippingForm's defaults.
// The amount is a float, so stored values are compared with double(4.90f), which is about
// 4.900000095, not with 4.9.
ShippingForm post(const QString &title = QStringLiteral("Post"), float amount = 4.90f)
{
    ShippingForm form;
    form.enabled = true;
    form.title = title;
    form.amount = amount;
    return form;
}

} // namespace

class ShippingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> f;
    // Reset in init rather than recreated, so the same object that init hands to the new
    // ShippingActions starts each test with a zero count.
    RecordingShippingView view;
    std::unique_ptr<ShippingActions> actions;

    // Fetched again on every call, so each check sees entries added by the action that just ran.
    QList<Record *> catalogue() { return f->context->fetchAll(QStringLiteral("RecentShipping")); }

private slots:
    void init()
    {
        // Runs before every test slot. The fixture must come first because the actions are built
        // on its session.
        f = std::make_unique<SessionFixture>();
        view = {};
        actions = std::make_unique<ShippingActions>(f->session, view);
    }

    void confirmWritesRecomputesAndRemembers()
    {
        Record *document = f->addDocument();
        ShippingForm form = post();
        form.subtitle = QStringLiteral("tracked");
        form.hasSubtitle = true;
        form.tax2 = true;
        form.note = QStringLiteral("by van");
        actions->closeShippingPopover(form);

        QVERIFY(document->flag(QStringLiteral("isShippingEnabled")));
        QCOMPARE(document->text(QStringLiteral("shippingTitle")), QStringLiteral("Post"));
        QCOMPARE(document->text(QStringLiteral("shippingSubtitle")), QStringLiteral("tracked"));
        QCOMPARE(document->real(QStringLiteral("shippingAmount")), double(4.90f));
        QVERIFY(document->flag(QStringLiteral("isShippingTax2Enabled")));
        QVERIFY(!document->flag(QStringLiteral("isShippingTax1Enabled")));
        // The only line on the document is the shipping, so the recomputed total equals the
        // shipping amount. QCOMPARE on doubles is fuzzy, so 4.9 matches double(4.90f).
        QCOMPARE(document->real(QStringLiteral("amount")), 4.9); // recomputed
        QCOMPARE(f->session.figures().invoiceCountForNumber, quint64(1)); // and so are the list figures
        QCOMPARE(view.closed, 1);

        QCOMPARE(catalogue().size(), 1);
        const Record *entry = catalogue().first();
        QCOMPARE(entry->text(QStringLiteral("note")), QStringLiteral("by van"));
        QVERIFY(entry->flag(QStringLiteral("hasSubtitle")));
        QVERIFY(entry->flag(QStringLiteral("isTax2Enabled")));
        QCOMPARE(entry->real(QStringLiteral("amount")), double(4.90f));
        // The new entry's "misc5" holds the fixture clock's time. "notes" stays unset because the
        // form's note goes to the separate field "note".
        QCOMPARE(entry->date(QStringLiteral("misc5")), f->clock.now());
        QVERIFY(!entry->isSet(QStringLiteral("notes")));
        QCOMPARE(f->session.recentShippingArrayController.arrangedObjects().size(), 1);
    }

    void catalogueDuplicates_data()
    {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<float>("amount");
        QTest::addColumn<bool>("remembered");
        // A stored entry whose subtitle and tax flag differ from the form's. Only a match on title
        // and amount should stop a second entry.
        const QVariantMap postEntry{{QStringLiteral("title"), QStringLiteral("Post")},
                                    {QStringLiteral("amount"), 4.90},
                                    {QStringLiteral("subtitle"), QStringLiteral("other subtitle")},
                                    {QStringLiteral("isTax1Enabled"), true}};
        QTest::newRow("same title and amount; subtitle and taxes play no part") << postEntry << "Post" << 4.90f << false;
        QTest::newRow("other amount") << postEntry << "Post" << 5.00f << true;
        // The title match is case-sensitive: "post" against "Post" is not a duplicate.
        QTest::newRow("title differs in case") << postEntry << "post" << 4.90f << true;
        // An entry with no title and amount 0 does not count as a duplicate of a form with an
        // empty title and amount 0, so the form is remembered.
        QTest::newRow("entry without title") << QVariantMap{{QStringLiteral("amount"), 0.0}} << "" << 0.0f << true;
    }

    void catalogueDuplicates()
    {
        QFETCH(QVariantMap, entry);
        QFETCH(QString, title);
        QFETCH(float, amount);
        QFETCH(bool, remembered);
        Record *document = f->addDocument();
        f->insert(QStringLiteral("RecentShipping"), entry);
        // The entry was inserted straight into the context, so the controller is rearranged to
        // take it in before the action runs.
        f->session.recentShippingArrayController.rearrange();
        actions->closeShippingPopover(post(title, amount));
        QCOMPARE(catalogue().size(), remembered ? 2 : 1);
        // The total is recomputed whether or not the form was added to the catalogue.
        QVERIFY(document->isSet(QStringLiteral("amount"))); // recomputed either way
    }

    void takingAnEntry_data()
    {
        QTest::addColumn<QVariant>("subtitle");
        QTest::addColumn<bool>("hasSubtitle");
        QTest::newRow("hidden subtitle kept as text") << QVariant(QStringLiteral("signed")) << false;
        QTest::newRow("shown subtitle") << QVariant(QStringLiteral("signed")) << true;
        // With no subtitle on the entry, the document's earlier subtitle "old" is replaced by an
        // empty value, not kept.
        QTest::newRow("missing subtitle clears the document's") << QVariant() << false;
    }

    void takingAnEntry()
    {
        QFETCH(QVariant, subtitle);
        QFETCH(bool, hasSubtitle);
        Record *document = f->addDocument();
        document->setValue(QStringLiteral("shippingSubtitle"), QStringLiteral("old"));
        document->setValue(QStringLiteral("isShippingEnabled"), false);
        // A stale total that only a recompute replaces, so the checks below can tell whether one
        // happened.
        document->setValue(QStringLiteral("amount"), 999.0);
        Record *entry = f->insert(QStringLiteral("RecentShipping"), {{QStringLiteral("title"), QStringLiteral("Express")},
                                                                     {QStringLiteral("subtitle"), subtitle},
                                                                     {QStringLiteral("hasSubtitle"), hasSubtitle},
                                                                     {QStringLiteral("isTax3Enabled"), true},
                                                                     {QStringLiteral("note"), QStringLiteral("n")},
                                                                     {QStringLiteral("amount"), 12.5}});
        f->session.recentShippingArrayController.rearrange();

        // With no selection the document is not touched, so the stale 999 remains.
        actions->selectRecentShipping(); // nothing selected
        QCOMPARE(document->real(QStringLiteral("amount")), 999.0);

        f->session.recentShippingArrayController.setSelectedObjects({entry});
        actions->selectRecentShipping();
        QVERIFY(document->flag(QStringLiteral("isShippingEnabled")));
        QCOMPARE(document->text(QStringLiteral("shippingTitle")), QStringLiteral("Express"));
        QCOMPARE(document->value(QStringLiteral("shippingSubtitle")), subtitle);
        QCOMPARE(document->flag(QStringLiteral("hasShippingSubtitle")), hasSubtitle);
        QVERIFY(document->flag(QStringLiteral("isShippingTax3Enabled")));
        QCOMPARE(document->real(QStringLiteral("shippingAmount")), 12.5);
        QCOMPARE(document->real(QStringLiteral("amount")), 12.5); // recomputed at once
        QCOMPARE(view.closed, 1);
        // Taking an entry from the catalogue does not add another entry to it.
        QCOMPARE(catalogue().size(), 1);
    }
};

QTEST_GUILESS_MAIN(ShippingTest)
#include "tst_shipping.moc"
