// The preferences' design library: adding, ordering, deleting, the default flag and design files.

#include "app/mainwindow.h"
#include "preferences/designs/designlibrary.h"
#include "records/dictionary/recorddictionary.h"
#include "records/plist/keyedarchive.h"
#include "records/store/record.h"

#include "../records/sessionfixture.h"

#include <QFile>
#include <QtTest>

using namespace keft;

namespace {

// Titles in the list's order, for comparing orders and contents.
QStringList titles(const QList<Record *> &designs)
{
    QStringList list;
    for (const Record *design : designs)
        list << design->text("title");
    return list;
}

// Reads a Qt resource as UTF-8; if it cannot be opened the result is empty.
QString resourceText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestDesignLibrary : public QObject {
    Q_OBJECT
private slots:
    void addTwice()
    {
        test::SessionFixture fixture;
        DesignLibrary library(fixture.session);
        Record *first = library.addDesign();
        Record *second = library.addDesign();
        QVERIFY(first && second);
        // Both designs get the same title; titles need not be unique, but each gets its own
        // uniqueID.
        QCOMPARE(titles(library.designsController.arrangedObjects()), QStringList({"New Design", "New Design"}));
        QVERIFY(!first->text("uniqueID").isEmpty());
        QVERIFY(first->text("uniqueID") != second->text("uniqueID"));
        // The newest design is selected and its index is stored under selectedDesign.
        QCOMPARE(library.designsController.selectedObjects(), QList<Record *>{second});
        QCOMPARE(fixture.defaults.integer("selectedDesign"), library.designsController.selectionIndex());
        // A new design takes its invoice, item and CSS texts from the bundled templates.
        QCOMPARE(second->text("invoice"), resourceText(":/templates/Invoice.htm"));
        QCOMPARE(second->text("item"), resourceText(":/templates/Item.htm"));
        QCOMPARE(second->text("css"), resourceText(":/templates/CSS.css"));
        // isDefault is stored as false, not left unset.
        QVERIFY(second->isSet("isDefault") && !second->flag("isDefault"));
    }

    // Plain character order, the same as the main window's list, so an index names the same design in both.
    void order()
    {
        test::SessionFixture fixture;
        for (const char *title : {"beta", "Zeta", "alpha", "Alpha", "Émile", "10 Rows"})
            fixture.context->insert("Design")->setValue("title", QString::fromUtf8(title));
        DesignLibrary library(fixture.session);
        fixture.session.designArrayController.rearrange();
        // By code point: the digit first, then capitals, then lowercase, then É, which lies beyond
        // ASCII.
        const QStringList expected = {"10 Rows", "Alpha", "Zeta", "alpha", "beta", "Émile"};
        QCOMPARE(titles(library.designsController.arrangedObjects()), expected);
        // The library's list holds the same records in the same order as the session's
        // designArrayController.
        QCOMPARE(library.designsController.arrangedObjects(), fixture.session.designArrayController.arrangedObjects());
    }

    // The main window restores its own list's selection from what the preferences stored, NSNotFound meaning none.
    void theMainWindowSelectsTheStoredDesign_data()
    {
        QTest::addColumn<int>("preferencesRow");  // the preferences' selection when they close; -1 none
        QTest::addColumn<QVariant>("found");      // else this value in the settings file
        QTest::addColumn<QString>("selected");    // in the main window's list; empty: none
        // B, C and A sort to A, B, C, so row 1 is B.
        QTest::newRow("second design") << 1 << QVariant() << "B";
        QTest::newRow("none selected: NSNotFound") << -1 << QVariant() << "";
        // 2^32 cut to 32 bits is 0, which would select A; the window must select nothing.
        QTest::newRow("beyond an int, 0 when cut") << -1 << QVariant(qint64(1) << 32) << "";
        // Index 3 lies past the three designs.
        QTest::newRow("off the list") << -1 << QVariant(3) << "";
        QTest::newRow("negative") << -1 << QVariant(-1) << "";
    }

    void theMainWindowSelectsTheStoredDesign()
    {
        QFETCH(int, preferencesRow);
        QFETCH(QVariant, found);
        QFETCH(QString, selected);
        test::SessionFixture fixture;
        for (const char *title : {"B", "C", "A"})
            fixture.context->insert("Design")->setValue("title", title);
        DesignLibrary library(fixture.session);
        MainWindow window;
        window.setSession(&fixture.session);
        fixture.session.designArrayController.rearrange();
        // The main window starts on row 0, so any other result comes from setDesignInt.
        fixture.session.designArrayController.setSelectionIndex(0);
        if (preferencesRow >= 0)
            library.designsController.setSelectionIndex(preferencesRow);
        else
            library.designsController.setSelectedObjects({});
        // With nothing selected, this stores kNotFound, checked below when no value overrides it.
        library.storeSelection();
        if (found.isValid())
            fixture.defaults.setValue("selectedDesign", found);
        else if (preferencesRow < 0)
            QCOMPARE(fixture.defaults.integer("selectedDesign"), DesignLibrary::kNotFound);
        window.setDesignInt();
        QCOMPARE(titles(fixture.session.designArrayController.selectedObjects()),
                 selected.isEmpty() ? QStringList() : QStringList{selected});
        // Detaches the session from the window before both go out of scope.
        window.setSession(nullptr);
    }

    void deleteAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<qint64>("stored");
        // Cancel deletes nothing and leaves the seeded -2 in the settings.
        QTest::newRow("cancel") << int(AlternateButton) << QStringList{"A", "B"} << qint64(-2);
        // Deleting row 1 (B) leaves A, and the stored selection becomes 0.
        QTest::newRow("delete") << int(DefaultButton) << QStringList{"A"} << qint64(0);
    }

    void deleteAsks()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        QFETCH(qint64, stored);
        test::SessionFixture fixture;
        fixture.context->insert("Design")->setValue("title", "A");
        fixture.context->insert("Design")->setValue("title", "B");
        // An index no store would write, so any write by deleteDesign shows in the check.
        fixture.defaults.setValue("selectedDesign", -2);
        DesignLibrary library(fixture.session);
        library.designsController.setSelectionIndex(1);
        fixture.alerts.answerNext(answer);
        library.deleteDesign();
        QCOMPARE(fixture.alerts.shown().size(), size_t(1));
        const Alert &alert = fixture.alerts.shown().front();
        QCOMPARE(alert.title, "Delete Design");
        QCOMPARE(alert.message, "Deleting designs is permanent and cannot be undone. Do you really want to delete the "
                                "selected design?");
        QCOMPARE(alert.buttons, QStringList({"Delete", "Cancel"}));
        QCOMPARE(titles(library.designsController.arrangedObjects()), left);
        QCOMPARE(fixture.defaults.integer("selectedDesign"), stored);
    }

    void deleteTheOnlyDesign()
    {
        test::SessionFixture fixture;
        DesignLibrary library(fixture.session);
        library.addDesign();
        // Deletes the design addDesign just selected, leaving no design at all.
        library.deleteDesign();
        QVERIFY(library.designsController.arrangedObjects().isEmpty());
        QVERIFY(fixture.context->fetchAll("Design").isEmpty());
        // With no designs left, the stored selection is kNotFound.
        QCOMPARE(fixture.defaults.integer("selectedDesign"), DesignLibrary::kNotFound);
    }

    void makeDefault()
    {
        test::SessionFixture fixture;
        DesignLibrary library(fixture.session);
        Record *a = library.addDesign();
        Record *b = library.addDesign();
        // The selected design becomes the only default; with nothing selected, the flag is cleared
        // from every design.
        library.designsController.setSelectedObjects({a});
        library.makeDefaultDesign();
        QVERIFY(a->flag("isDefault") && !b->flag("isDefault"));
        library.designsController.setSelectedObjects({});
        library.makeDefaultDesign();
        QVERIFY(!a->flag("isDefault") && !b->flag("isDefault"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<bool>("withCss");
        QTest::newRow("with css") << true;
        // A css set to an invalid QVariant is left out of the written file.
        QTest::newRow("css without a value") << false;
    }

    void roundTrip()
    {
        QFETCH(bool, withCss);
        test::SessionFixture fixture;
        DesignLibrary library(fixture.session);
        Record *design = library.addDesign();
        design->setValue("title", "Mine");
        design->setValue("isDefault", true);
        if (!withCss)
            design->setValue("css", QVariant());
        const QString path = fixture.dir.filePath("Mine.design");
        // The panel answers without the 7-character ".design", and the export adds it, giving
        // Mine.design.
        fixture.panels.answerNext(path.chopped(7));
        library.exportDesign();
        QVERIFY(QFile::exists(path));

        QVariant root;
        QString error;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(plist::unarchive(file.readAll(), &root, &error), qPrintable(error));
        const QVariantMap written = root.toMap().value("designDic").toMap();
        QCOMPARE(written.value("class").toString(), "Design");
        QCOMPARE(written.contains("css"), withCss);
        // The file keeps isDefault as true, but the imported record gets false.
        QCOMPARE(written.value("isDefault").toBool(), true);

        fixture.panels.answerNext(path);
        Record *imported = library.importDesign();
        // The import is a new record, yet every listed key, uniqueID included, matches the
        // original.
        QVERIFY(imported && imported != design);
        for (const char *key : {"uniqueID", "title", "invoice", "item", "css"}) {
            QCOMPARE(imported->isSet(key), design->isSet(key));
            QCOMPARE(imported->value(key), design->value(key));
        }
        QVERIFY(!imported->flag("isDefault"));
        // The imported copy sits next to the original.
        QCOMPARE(library.designsController.arrangedObjects().size(), 2);
    }

    void importsWhateverTheClass_data()
    {
        QTest::addColumn<QVariant>("designClass");
        QTest::newRow("other class") << QVariant("Invoice");
        QTest::newRow("no class") << QVariant();
    }

    void importsWhateverTheClass()
    {
        QFETCH(QVariant, designClass);
        test::SessionFixture fixture;
        DesignLibrary library(fixture.session);
        // A plain dictionary whose class is missing or names another entity still imports as a
        // Design.
        QVariantMap design{{"title", "T"}, {"invoice", "<p>"}};
        if (designClass.isValid())
            design.insert("class", designClass);
        const QString path = fixture.dir.filePath("x.design");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(plist::archive(QVariantMap{{"designDic", design}}));
        file.close();
        QString error;
        Record *imported = library.importDesignFile(path, &error);
        QVERIFY2(imported, qPrintable(error));
        QCOMPARE(imported->entity().name(), "Design");
        QCOMPARE(imported->text("invoice"), "<p>");
    }

    void importsPlistlibFile()
    {
        test::SessionFixture fixture;
        DesignLibrary library(fixture.session);
        QString error;
        // A design file from the test data folder with a fixed uniqueID, a non-ASCII title and no
        // default flag.
        Record *imported = library.importDesignFile(KEFT_TEST_DATA "/designs/plistlib.design", &error);
        QVERIFY2(imported, qPrintable(error));
        QCOMPARE(imported->text("uniqueID"), "6F1C2B3A-0000-4000-8000-0123456789AB");
        QCOMPARE(imported->text("title"), QString::fromUtf8("Ästhetik 2"));
        QCOMPARE(imported->text("invoice"), "<html><body>%items%</body></html>");
        QCOMPARE(imported->text("item"), "<tr><td>%title%</td></tr>");
        QCOMPARE(imported->text("css"), "body { color: #333; }");
        QVERIFY(!imported->flag("isDefault"));
    }

    void hostileFilesAddNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not an archive") << QByteArray("<html>no design</html>");
        QTest::newRow("no designDic") << plist::archive(QVariantMap{{"other", QVariantMap{{"title", "T"}}}});
        QTest::newRow("designDic not a dictionary") << plist::archive(QVariantMap{{"designDic", "T"}});
        QTest::newRow("title of a wrong kind")
            << plist::archive(QVariantMap{{"designDic", QVariantMap{{"title", 12}, {"css", "x"}}}});
        QTest::newRow("nested record in an attribute")
            << plist::archive(QVariantMap{
                   {"designDic", QVariantMap{{"title", QVariantMap{{"class", "Design"}, {"title", "inner"}}}}}});
        // 33 MiB of the same byte.
        QTest::newRow("too large") << QByteArray(33 * 1024 * 1024, 'x');
    }

    void hostileFilesAddNothing()
    {
        QFETCH(QByteArray, bytes);
        test::SessionFixture fixture;
        DesignLibrary library(fixture.session);
        const QString path = fixture.dir.filePath("bad.design");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        fixture.panels.answerNext(path);
        // For each bad file, the import returns null, adds no Design record and shows one alert
        // whose message says more than the file name prefix.
        QVERIFY(!library.importDesign());
        QVERIFY(fixture.context->fetchAll("Design").isEmpty());
        QCOMPARE(fixture.alerts.shown().size(), size_t(1));
        QCOMPARE(fixture.alerts.shown().front().title, "The design could not be imported.");
        QVERIFY(fixture.alerts.shown().front().message.size() > QString("bad.design: ").size());
    }

    void cancelledPanelsChangeNothing()
    {
        test::SessionFixture fixture;
        DesignLibrary library(fixture.session);
        library.exportDesign();  // nothing selected: no panel
        library.addDesign();
        // std::nullopt stands for a cancelled panel.
        fixture.panels.answerNext(std::nullopt);
        library.exportDesign();
        fixture.panels.answerNext(std::nullopt);
        QVERIFY(!library.importDesign());
        QCOMPARE(fixture.context->fetchAll("Design").size(), 1);
        QVERIFY(fixture.alerts.shown().empty());
        // No .design file was written to the folder.
        QVERIFY(QDir(fixture.dir.path()).entryList({"*.design"}).isEmpty());
    }
};

QTEST_MAIN(TestDesignLibrary)
#include "tst_designlibrary.moc"
