/*
 * Tests the functions that render from session state: the design selected in
 * designArrayController, the invoice selected in invoicesController, the session's render mode,
 * and the sort keys of itemsController that order the rows. Designs are inserted and then
 * rearranged before any rendering, and the mode is set before the render call. Sheet texts are
 * passed with each call as a reminder sheet followed by a slip sheet.
 */
#include "tst_htmlbuilder_fixture.h"

#include <QtTest>

using namespace keft;
using namespace keft::test;

// What a rendering takes from the session: the current document and design, the mode of its flags with that mode's
// sheet texts, and the items list's order.
class HtmlBuilderSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void modeFromFlags()
    {
        QCOMPARE(renderModeFromFlags(false, false), RenderMode::Normal);
        QCOMPARE(renderModeFromFlags(true, false), RenderMode::PaymentReminder);
        QCOMPARE(renderModeFromFlags(false, true), RenderMode::DeliverySlip);
        // With both flags set, the reminder wins.
        QCOMPARE(renderModeFromFlags(true, true), RenderMode::PaymentReminder);
    }

    void currentDocumentOfTheSession()
    {
        RenderFixture f;
        Record *later = f.insert(QStringLiteral("Design"), {{"title", "Zeta"}, {"invoice", "Z"}, {"item", ""}, {"css", ""}});
        Record *first = f.insert(QStringLiteral("Design"),
                                 {{"title", "Alpha"}, {"invoice", "%NUMBER%:%LOCDUE%:%ITEMSLIST%"},
                                  {"item", "%ITEMNUMBER%.%ITEMSTITLE% "}, {"css", ""}});
        // After rearranging, Alpha is the current design although Zeta was inserted first.
        f.session.designArrayController.rearrange();
        f.setSettings({{"locDue", "Due"}, {"locOverdue", "Overdue"}});
        Record *document = f.addDocument();
        document->setValue(QStringLiteral("number"), QStringLiteral("RE-1"));
        f.item(document, {{"title", "B"}});
        f.item(document, {{"title", "A"}});
        // Sorting by title ascending puts the rows in A then B order, against their creation
        // order.
        f.session.itemsController.setSortKeys({{QStringLiteral("title"), true}});
        f.session.itemsController.rearrange();
        // In reminder mode %LOCDUE% shows the locOverdue label, hence Overdue.
        f.session.setRenderMode(RenderMode::PaymentReminder);

        const HtmlBuilder builder = f.builder();
        QCOMPARE(invoiceHTMLString(f.session, builder, {}), QStringLiteral("RE-1:Overdue:1.A 2.B "));
        QCOMPARE(currentDesign(f.session), first);
        QCOMPARE(itemsList(f.session, builder), QStringLiteral("1.A 2.B "));

        // Selecting another design switches the page at once.
        f.session.designArrayController.setSelectedObjects({later});
        QCOMPARE(invoiceHTMLString(f.session, builder, {}), QStringLiteral("Z"));

        // With no selected invoice the result is an empty string.
        f.session.invoicesController.setSelectedObjects({});
        QCOMPARE(invoiceHTMLString(f.session, builder, {}), QString());
    }

    // The mode comes from the session and the texts from that mode's sheet, whichever sheets the caller
    // hands over; a reminder wins over a slip.
    void sheetTextsOfTheSessionsMode_data()
    {
        QTest::addColumn<bool>("isReminderAction");
        QTest::addColumn<bool>("isSlipAction");
        QTest::addColumn<QString>("expected");
        QTest::newRow("normal") << false << false << "Doc title|Doc foot";
        QTest::newRow("reminder") << true << false << "Reminder title|Reminder foot";
        QTest::newRow("slip") << false << true << "Slip title|Slip foot";
        QTest::newRow("both flags") << true << true << "Reminder title|Reminder foot";
    }
    void sheetTextsOfTheSessionsMode()
    {
        QFETCH(bool, isReminderAction);
        QFETCH(bool, isSlipAction);
        QFETCH(QString, expected);
        RenderFixture f;
        f.insert(QStringLiteral("Design"),
                 {{"title", "A"}, {"invoice", "%LETTERTITLE%|%FOOTER%"}, {"item", ""}, {"css", ""}});
        f.session.designArrayController.rearrange();
        Record *document = f.addDocument();
        document->setValue(QStringLiteral("title"), QStringLiteral("Doc title"));
        document->setValue(QStringLiteral("footer"), QStringLiteral("Doc foot"));
        f.session.setRenderMode(renderModeFromFlags(isReminderAction, isSlipAction));
        // The sheets hold a reminder then a slip, and their first and last texts fill
        // %LETTERTITLE% and %FOOTER%. Normal mode uses the document's own title and footer
        // instead.
        const SheetTexts sheets{{QStringLiteral("Reminder title"), {}, {}, QStringLiteral("Reminder foot")},
                                {QStringLiteral("Slip title"), {}, {}, QStringLiteral("Slip foot")}};
        QCOMPARE(invoiceHTMLString(f.session, f.builder(), sheets), expected);
        // Rendering the given document matches rendering the selected one, since both take the
        // mode from the session.
        QCOMPARE(invoiceHTMLStringFromInvoice(f.session, f.builder(), *document, sheets), expected);
    }

    // The accounting export renders documents that are not selected: their rows follow the items list's order too.
    void givenDocumentInTheItemsListsOrder()
    {
        RenderFixture f;
        f.insert(QStringLiteral("Design"), {{"title", "A"}, {"invoice", "%ITEMSLIST%"}, {"item", "%ITEMSTITLE% "},
                                            {"css", ""}});
        f.session.designArrayController.rearrange();
        // addDocument gives the session a current document, so exported is not the selected one.
        f.addDocument();
        Record *exported = f.insert(QStringLiteral("Invoice"), {});
        for (const char *title : {"b", "c", "a"})
            f.item(exported, {{"title", title}});
        f.session.itemsController.setSortKeys({{QStringLiteral("title"), true}});
        // Only sort keys are set, with no rearrange, and the exported rows already follow them.
        // Clearing them restores creation order, b c a.
        QCOMPARE(invoiceHTMLStringFromInvoice(f.session, f.builder(), *exported, {}), QStringLiteral("a b c "));
        f.session.itemsController.setSortKeys({});
        QCOMPARE(invoiceHTMLStringFromInvoice(f.session, f.builder(), *exported, {}), QStringLiteral("b c a "));
    }
};

QTEST_MAIN(HtmlBuilderSessionTest)
#include "tst_htmlbuilder_session.moc"
