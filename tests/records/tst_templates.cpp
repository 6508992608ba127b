/*
 * Tests the template actions: creating a template from a document under five include settings,
 * applying a selected template back onto the document, and preparing or cancelling the template
 * popover. Each test gets a fresh SessionFixture, a RecordingTemplatesView that counts popover
 * closes, and a TemplateActions built over both in init. A template is created through
 * createNewTemplate and found as the last Template fetched. It is then selected through the
 * session's templates controller before selectTemplate applies it. The checks cover which
 * attributes are copied, left empty or kept, line items copied rather than shared, recomputed
 * amounts, the sent-status refusal, and that the context still saves.
 */
#include "records/templates/templateactions.h"

#include "sessionfixture.h"

#include <QtTest>

using namespace keft;
using namespace keft::test;

namespace {

// View stub whose closed counter records each closeTemplatePopover call. This lets tests tell the
// actions that close the popover (creating, applying, cancelling) from those that leave it open (a
// refused apply or one with no selection).
struct RecordingTemplatesView : TemplatesView
{
    int closed = 0;
    void closeTemplatePopover() override { ++closed; }
};

// Order matters: index i is bit i of the include masks used by createTemplate and the groups test,
// so 0x05 means client and items.
const char *const kIncludeSettings[] = {"templateIncludeClient", "templateIncludeTitle", "templateIncludeItems",
                                        "templateIncludeShipping", "templateIncludeDiscount"};

// A value other than the attribute kind's default in every attribute of `record`, so a copy that misses an
// attribute shows.
void fillEveryAttribute(Record &record, const QString &textPrefix, const QDateTime &date)
{
    for (const AttributeDef &attribute : record.entity().attributes()) {
        // With "doc-" (4 characters) and "template-" (9 characters), integers become 6 and 11,
        // floats 4.5 and 9.5, and dates lie 4 and 9 days back, so the document's and the
        // template's values differ. Bool gets true for either prefix.
        switch (attribute.kind) {
        case AttrKind::Text:
            record.setValue(attribute.name, textPrefix + attribute.name);
            break;
        case AttrKind::Integer:
            record.setValue(attribute.name, textPrefix.size() + 2);
            break;
        case AttrKind::Float:
        case AttrKind::Double:
            record.setValue(attribute.name, textPrefix.size() + 0.5);
            break;
        case AttrKind::Bool:
            record.setValue(attribute.name, true);
            break;
        case AttrKind::Date:
            record.setValue(attribute.name, date.addDays(-textPrefix.size()));
            break;
        }
    }
}

// Returns the titles in the order relatedSet yields the lines, so list comparisons also check that
// order.
QStringList itemTitles(const Record &owner)
{
    QStringList titles;
    for (const Record *item : owner.relatedSet(QStringLiteral("items")))
        titles << item->text(QStringLiteral("title"));
    return titles;
}

} // namespace

class TemplatesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> f;
    // Reset by value in init before actions is rebuilt over it, so closed starts at 0 in every
    // test.
    RecordingTemplatesView view;
    std::unique_ptr<TemplateActions> actions;

    // A created document with a client, texts, shipping, discount and two lines.
    Record *fullDocument()
    {
        Record *document = f->addDocument();
        // amount is stored as 555 although the lines give 40, so tests can tell a copied amount
        // from a recomputed one.
        const QVariantMap values{
            {"address", "Jane Doe\nMain St 1"}, {"clientNumber", "K-1"},      {"customerTitle", "Dr."},
            {"customerName", "Doe"},             {"customerVATID", "DE1"},     {"title", "Invoice"},
            {"subject", "Chairs"},               {"notes", "call first"},      {"isShippingEnabled", true},
            {"isShippingTax1Enabled", true},     {"shippingTitle", "Post"},    {"shippingSubtitle", "tracked"},
            {"hasShippingSubtitle", true},       {"shippingAmount", 5.0},      {"isDiscountEnabled", true},
            {"discountKind", 1},                 {"discountPercent", 0.1},     {"discountTitle", "Loyalty"},
            {"conditions", "30 days"},           {"footer", "Thank you"},      {"misc1", "misc text"},
            {"currency", "EUR"},                 {"number", "2025-7"},         {"dispatchNumber", "D-9"},
            {"miscString1", "m1"},               {"misc4", true},              {"amount", 555.0},
            {"paidAmount", 12.0}};
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            document->setValue(it.key(), it.value());
        // Two lines of 2 units at 10 each make 40 of line amount. uniqueID equals title so copies
        // can be matched, and misc5 lies three days back so it differs from the clock's now.
        for (const char *title : {"Chair", "Table"})
            document->addToSet(QStringLiteral("items"),
                               f->insert(QStringLiteral("Item"), {{QStringLiteral("title"), QString::fromLatin1(title)},
                                                                  {QStringLiteral("uniqueID"), QString::fromLatin1(title)},
                                                                  {QStringLiteral("unitCount"), 2.0},
                                                                  {QStringLiteral("baseAmount"), 10.0},
                                                                  {QStringLiteral("misc5"), f->clock.now().addDays(-3)}}));
        return document;
    }

    Record *createTemplate(Record &, int includeMask)
    {
        // Writes each include setting from one mask bit. For example, 0x1a (binary 11010) turns on
        // title, shipping and discount and turns off client and items.
        for (int i = 0; i < 5; ++i)
            f->defaults.setValue(QString::fromLatin1(kIncludeSettings[i]), bool(includeMask & (1 << i)));
        actions->createNewTemplate({QStringLiteral("Monthly"), QStringLiteral("for Jane")});
        // The new template is taken as the last Template fetched, which relies on fetchAll listing
        // it after any earlier ones.
        return f->context->fetchAll(QStringLiteral("Template")).constLast();
    }

    void select(Record *templ)
    {
        // Rearranging first brings templates inserted since the last arrangement, such as one put
        // straight into the context, into the controller before the selection is set.
        f->session.templatesController.rearrange();
        f->session.templatesController.setSelectedObjects({templ});
    }

private slots:
    void init()
    {
        f = std::make_unique<SessionFixture>();
        // Resets the closed counter; this must happen before actions is built over the view on the
        // next line.
        view = {};
        actions = std::make_unique<TemplateActions>(f->session, view);
    }

    void popoverState_data()
    {
        // listFirst feeds alwaysShowRecentTemplates. With it on, the popover opens on the list tab
        // (index 1) and prepareTemplatePopover returns false.
        QTest::addColumn<bool>("listFirst");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("expectedNotes");
        QTest::newRow("new-template page, document notes") << false << "call first" << "call first";
        QTest::newRow("list page, no notes keep the field") << true << "" << "typed before";
    }

    void popoverState()
    {
        QFETCH(bool, listFirst);
        QFETCH(QString, notes);
        Record *document = f->addDocument();
        document->setValue(QStringLiteral("notes"), notes);
        f->defaults.setValue(QStringLiteral("alwaysShowRecentTemplates"), listFirst);
        // The form starts with stale values. This shows the name being cleared, and the notes
        // being replaced by the document's notes or, when those are empty, left as typed.
        TemplateForm form{QStringLiteral("old name"), QStringLiteral("typed before")};
        QCOMPARE(prepareTemplatePopover(f->session, form), !listFirst);
        QCOMPARE(form.name, QString());
        QTEST(form.notes, "expectedNotes");
        QCOMPARE(f->defaults.integer(QStringLiteral("templatesTabViewIndex")), listFirst ? 1 : 0);
    }

    void groups_data()
    {
        QTest::addColumn<int>("mask"); // bits: client, title, items, shipping, discount
        QTest::newRow("all on") << 0x1f;
        QTest::newRow("all off") << 0;
        QTest::newRow("client and items") << 0x05;
        QTest::newRow("title, shipping and discount") << 0x1a;
    }

    void groups()
    {
        QFETCH(int, mask);
        Record *document = fullDocument();
        Record *templ = createTemplate(*document, mask);
        // Decodes the mask with the same bit order as kIncludeSettings.
        const bool client = mask & 1, title = mask & 2, items = mask & 4, shipping = mask & 8, discount = mask & 16;

        QCOMPARE(templ->text(QStringLiteral("uniqueID")), QStringLiteral("Monthly"));
        QCOMPARE(templ->text(QStringLiteral("notes")), QStringLiteral("for Jane"));
        // createNewTemplate closes the popover once.
        QCOMPARE(view.closed, 1);
        // The new template is in the controller's arranged objects straight away, as the only
        // template.
        QCOMPARE(f->session.templatesController.arrangedObjects(), QList<Record *>{templ});

        QCOMPARE(templ->text(QStringLiteral("address")), client ? QStringLiteral("Jane Doe\nMain St 1") : QString());
        // address stays set even with client off, holding empty text rather than being unset.
        // customerTitle, checked two lines below, is set only when client is on.
        QVERIFY(templ->isSet(QStringLiteral("address")));
        QCOMPARE(templ->text(QStringLiteral("clientNumber")), client ? QStringLiteral("K-1") : QString());
        QCOMPARE(templ->isSet(QStringLiteral("customerTitle")), client);
        QCOMPARE(templ->text(QStringLiteral("customerName")), client ? QStringLiteral("Doe") : QString());
        QCOMPARE(templ->text(QStringLiteral("title")), title ? QStringLiteral("Invoice") : QString());
        QCOMPARE(templ->text(QStringLiteral("subject")), title ? QStringLiteral("Chairs") : QString());
        QCOMPARE(itemTitles(*templ), items ? (QStringList{"Chair", "Table"}) : QStringList());
        QCOMPARE(templ->flag(QStringLiteral("isShippingEnabled")), shipping);
        QCOMPARE(templ->text(QStringLiteral("shippingTitle")), shipping ? QStringLiteral("Post") : QString());
        QCOMPARE(templ->real(QStringLiteral("shippingAmount")), shipping ? 5.0 : 0.0);
        // shippingAmount is likewise set, to 0, when shipping is off.
        QVERIFY(templ->isSet(QStringLiteral("shippingAmount")));
        QCOMPARE(templ->flag(QStringLiteral("isDiscountEnabled")), discount);
        QCOMPARE(templ->integer(QStringLiteral("discountKind")), discount ? 1 : 0);
        QCOMPARE(templ->real(QStringLiteral("discountPercent")), discount ? 0.1 : 0.0);

        // Always copied or set, whatever the settings say.
        QCOMPARE(templ->text(QStringLiteral("conditions")), QStringLiteral("30 days"));
        QCOMPARE(templ->text(QStringLiteral("currency")), QStringLiteral("EUR"));
        QCOMPARE(templ->text(QStringLiteral("miscString1")), QStringLiteral("m1"));
        // 555 is the document's stored amount, copied as-is rather than recomputed from the lines.
        QCOMPARE(templ->real(QStringLiteral("amount")), 555.0);
        // number and dispatchNumber stay empty and misc4 false whatever the settings; misc5 gets
        // the clock's now, not the document's value.
        QCOMPARE(templ->text(QStringLiteral("number")), QString());
        QCOMPARE(templ->text(QStringLiteral("dispatchNumber")), QString());
        QVERIFY(!templ->flag(QStringLiteral("misc4")));
        QCOMPARE(templ->date(QStringLiteral("misc5")), f->clock.now());

        // The template's lines are copies; the document keeps its own.
        QCOMPARE(itemTitles(*document), (QStringList{"Chair", "Table"}));
        // Each copied line points back to the template through "template" and to no invoice.
        for (const Record *item : templ->relatedSet(QStringLiteral("items"))) {
            QVERIFY(!document->relatedSet(QStringLiteral("items")).contains(item));
            QCOMPARE(item->related(QStringLiteral("template")), templ);
            QVERIFY(!item->related(QStringLiteral("invoice")));
        }
        // Saving confirms that the context accepts the template together with its copied lines.
        QVERIFY(f->context->save());
    }

    void includeGroup_data()
    {
        QTest::addColumn<QString>("setting"); // empty: copied whatever the settings say
        QTest::addColumn<QStringList>("attributes");
        // unsetWhenOff lists attributes left unset, not merely empty, when their group is off. The
        // group's other attributes are still set, to false, 0 or "".
        QTest::addColumn<QStringList>("unsetWhenOff");
        QTest::newRow("client") << "templateIncludeClient"
                                << QStringList{"address", "clientNumber", "customerTitle", "customerName",
                                               "customerVATID"}
                                << QStringList{"customerTitle", "customerName", "customerVATID"};
        QTest::newRow("title") << "templateIncludeTitle" << QStringList{"title", "subject"} << QStringList();
        QTest::newRow("shipping") << "templateIncludeShipping"
                                  << QStringList{"isShippingEnabled", "isShippingTax1Enabled", "isShippingTax2Enabled",
                                                 "isShippingTax3Enabled", "hasShippingSubtitle", "shippingSubtitle",
                                                 "shippingTitle", "shippingAmount"}
                                  << QStringList();
        QTest::newRow("discount") << "templateIncludeDiscount"
                                  << QStringList{"isDiscountEnabled", "hasDiscountSubtitle", "discountSubtitle",
                                                 "discountTitle", "discountAmount", "discountPercent", "discountKind"}
                                  << QStringList();
        QTest::newRow("always") << ""
                                << QStringList{"conditions", "footer", "misc1", "currency", "due", "date", "paid",
                                               "sent", "dispatched", "kind", "status", "tax1Kind", "tax2Kind",
                                               "tax3Kind", "isDispatched", "amount", "subAmount", "paidAmount",
                                               "dueAmount", "tax1Amount", "tax2Amount", "tax3Amount", "tax1Percent",
                                               "tax2Percent", "tax3Percent", "miscString1", "miscString2",
                                               "miscString3"}
                                << QStringList();
    }

    void includeGroup()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, attributes);
        QFETCH(QStringList, unsetWhenOff);
        Record *document = f->addDocument();
        fillEveryAttribute(*document, QStringLiteral("doc-"), f->clock.now());
        // Two templates are made from the same filled document: first with only this row's setting
        // on, then with every setting off. For the "always" row the setting is empty, so both
        // passes run with all settings off and still expect equal values.
        for (bool on : {true, false}) {
            for (const char *include : kIncludeSettings)
                f->defaults.setValue(QString::fromLatin1(include), on && setting == QLatin1String(include));
            actions->createNewTemplate({QStringLiteral("T"), QString()});
            // The last Template fetched is the one just created in this pass.
            const Record *templ = f->context->fetchAll(QStringLiteral("Template")).constLast();
            for (const QString &attribute : std::as_const(attributes)) {
                if (on || setting.isEmpty()) {
                    QVERIFY2(templ->value(attribute) == document->value(attribute), qPrintable(attribute));
                } else {
                    QVERIFY2(templ->isSet(attribute) != unsetWhenOff.contains(attribute), qPrintable(attribute));
                    QVERIFY2(!templ->value(attribute).toBool(), qPrintable(attribute)); // false, 0 or ""
                }
            }
        }
    }

    void applyingTakesOverExactlyItsAttributes()
    {
        Record *document = f->addDocument();
        fillEveryAttribute(*document, QStringLiteral("doc-"), f->clock.now());
        // Status is set to 0 so that the sent-status refusal seen in refusalsAndNoSelection cannot
        // stop the apply.
        document->setValue(QStringLiteral("status"), 0);
        // Snapshot of every attribute before applying, against which the kept list is checked.
        const QVariantMap before = [&] {
            QVariantMap values;
            for (const AttributeDef &attribute : document->entity().attributes())
                values.insert(attribute.name, document->value(attribute.name));
            return values;
        }();
        // Inserted straight into the context, bypassing createNewTemplate, so every attribute
        // holds its "template-" value whatever the include settings.
        Record *templ = f->context->insert(QStringLiteral("Template"));
        fillEveryAttribute(*templ, QStringLiteral("template-"), f->clock.now());
        select(templ);
        actions->selectTemplate();

        // Every taken attribute must equal the template's value afterwards. amount, subAmount and
        // the tax amounts are in neither list, so they are not checked here.
        const QStringList taken = {
            "notes", "address", "clientNumber", "title", "subject", "isShippingEnabled", "isShippingTax1Enabled",
            "isShippingTax2Enabled", "isShippingTax3Enabled", "hasShippingSubtitle", "shippingSubtitle",
            "shippingTitle", "shippingAmount", "isDiscountEnabled", "hasDiscountSubtitle", "discountSubtitle",
            "discountTitle", "discountAmount", "discountPercent", "discountKind", "conditions", "footer", "misc1",
            "dispatchNumber", "currency", "tax1Kind", "tax2Kind", "tax3Kind", "paidAmount", "dueAmount",
            "tax1Percent", "tax2Percent", "tax3Percent"};
        // Every kept attribute must still hold its value from the snapshot.
        const QStringList kept = {"customerTitle", "customerName", "customerVATID", "number", "date", "due", "paid",
                                  "sent", "dispatched", "kind", "status", "isDispatched", "miscString1",
                                  "miscString2", "miscString3"};
        for (const QString &attribute : taken)
            QVERIFY2(document->value(attribute) == templ->value(attribute), qPrintable(attribute));
        for (const QString &attribute : kept)
            QVERIFY2(document->value(attribute) == before.value(attribute), qPrintable(attribute));
    }

    void applyingEmptyTemplateClearsTheDocument()
    {
        Record *document = fullDocument();
        // The template is made with every group off, so applying it overwrites the document's
        // client, title, shipping, discount and lines with empty values.
        Record *templ = createTemplate(*document, 0);
        select(templ);
        actions->selectTemplate();

        QCOMPARE(document->text(QStringLiteral("address")), QString());
        QCOMPARE(document->text(QStringLiteral("clientNumber")), QString());
        QCOMPARE(document->text(QStringLiteral("title")), QString());
        QCOMPARE(document->text(QStringLiteral("subject")), QString());
        QVERIFY(!document->flag(QStringLiteral("isShippingEnabled")));
        QVERIFY(!document->flag(QStringLiteral("isDiscountEnabled")));
        QVERIFY(document->relatedSet(QStringLiteral("items")).isEmpty());
        QCOMPARE(document->text(QStringLiteral("notes")), QStringLiteral("for Jane"));
        // Not taken over: the client's title and name, the number and the flags of the document itself.
        QCOMPARE(document->text(QStringLiteral("customerTitle")), QStringLiteral("Dr."));
        QCOMPARE(document->text(QStringLiteral("customerName")), QStringLiteral("Doe"));
        QCOMPARE(document->text(QStringLiteral("number")), QStringLiteral("2025-7"));
        QCOMPARE(document->text(QStringLiteral("dispatchNumber")), QString());
        QVERIFY(!document->flag(QStringLiteral("misc4")));
        QCOMPARE(document->real(QStringLiteral("amount")), 0.0); // recomputed, not the template's 555
        QCOMPARE(document->real(QStringLiteral("paidAmount")), 12.0); // the template's copy
        QVERIFY(f->context->save());
        QCOMPARE(f->context->fetchAll(QStringLiteral("Item")).size(), 0); // replaced lines are gone, not orphaned
        // One close comes from creating the template and one from applying it.
        QCOMPARE(view.closed, 2);
    }

    void applyingTwiceReplacesTheCopies()
    {
        Record *document = fullDocument();
        Record *templ = createTemplate(*document, 0x1f);
        // The template's own lines are captured to show that applying leaves them untouched.
        const QList<Record *> templateItems = templ->relatedSet(QStringLiteral("items"));
        select(templ);

        actions->selectTemplate();
        const QList<Record *> first = document->relatedSet(QStringLiteral("items"));
        actions->selectTemplate();
        const QList<Record *> second = document->relatedSet(QStringLiteral("items"));

        QCOMPARE(itemTitles(*document), (QStringList{"Chair", "Table"}));
        // The second apply makes fresh copies, distinct from both the first apply's copies and the
        // template's lines.
        for (Record *item : second) {
            QVERIFY(!first.contains(item));
            QVERIFY(!templateItems.contains(item));
            QCOMPARE(item->text(QStringLiteral("uniqueID")), item->text(QStringLiteral("title")));
            QCOMPARE(item->date(QStringLiteral("misc5")), f->clock.now().addDays(-3));
        }
        // The first apply's copies are deleted when they are replaced.
        for (Record *item : first)
            QVERIFY(item->isDeleted());
        QCOMPARE(templ->relatedSet(QStringLiteral("items")), templateItems);
        // 4 units at 10 give 40, plus 5 shipping gives 45, and 10 % of 45 is 4.5. The discount is
        // therefore taken after shipping, giving 40.5.
        QCOMPARE(document->real(QStringLiteral("amount")), 40.0 + 5.0 - 4.5); // lines, shipping, 10 % discount
        // The items controller shows only the two current copies, not the deleted ones.
        QCOMPARE(f->session.itemsController.arrangedObjects().size(), 2);
        QVERIFY(f->context->save());
        QCOMPARE(f->context->fetchAll(QStringLiteral("Item")).size(), 4); // the template's two and the document's two
    }

    void refusalsAndNoSelection()
    {
        Record *document = fullDocument();
        Record *templ = createTemplate(*document, 0);

        actions->selectTemplate(); // no template selected
        QCOMPARE(document->relatedSet(QStringLiteral("items")).size(), 2);

        select(templ);
        // With a status of 2, selectTemplate raises the kSentRefusal alert and leaves the lines
        // and title as they were.
        document->setValue(QStringLiteral("status"), 2);
        actions->selectTemplate();
        QCOMPARE(f->alertMessages(), QStringList{kSentRefusal});
        QCOMPARE(document->relatedSet(QStringLiteral("items")).size(), 2);
        QCOMPARE(document->text(QStringLiteral("title")), QStringLiteral("Invoice"));

        actions->cancelTemplatePopover();
        // The two closes are one from createTemplate and one from cancelTemplatePopover. Neither
        // the apply without a selection nor the refused apply closed the popover.
        QCOMPARE(view.closed, 2);
    }
};

// Runs the test class with a non-GUI application object, as no widgets are needed.
QTEST_GUILESS_MAIN(TemplatesTest)
#include "tst_templates.moc"
