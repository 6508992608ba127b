/*
 * Checks the value transformers that turn invoice records, numbers and settings into stamp image
 * names, an editable flag, threshold flags, a bracketed sub-amount text and a text colour. One
 * ObjectContext, opened once in a temporary folder by initTestCase, backs every test. document()
 * inserts a new unsaved Invoice for each row, so records pile up across rows without changing each
 * other's results. Each *_data table feeds the slot of the same name, which fetches its columns
 * and compares.
 */
#include "app/transformers/valuetransformers.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "render/html/valueformatter.h"

#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

using namespace keft;

class TestTransformers : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Null until initTestCase opens the store; every later slot dereferences it.
    std::unique_ptr<ObjectContext> m_context;

    // Sets only the two fields that the stamp and editable rows vary.
    Record *document(qint64 kind, qint64 status)
    {
        Record *record = m_context->insert(QStringLiteral("Invoice"));
        record->setValue(QStringLiteral("kind"), kind);
        record->setValue(QStringLiteral("status"), status);
        return record;
    }

private slots:
    void initTestCase()
    {
        QString error;
        // A failed open stops the run with the store's own error text, since later slots would
        // dereference a null context.
        m_context = ObjectContext::open(m_dir.filePath(QStringLiteral("Keft.zdat")), &error);
        QVERIFY2(m_context, qPrintable(error));
    }

    void stamps_data()
    {
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("listStamp");
        QTest::addColumn<QString>("selectionStamp");

        QTest::newRow("invoice created") << 1ll << 0ll << "StampM0" << "Stamp0";
        QTest::newRow("invoice overdue") << 1ll << 2ll << "StampM2" << "Stamp2";
        QTest::newRow("invoice partly paid") << 1ll << 4ll << "StampM4" << "Stamp4";
        // Statuses outside 0–4 in either direction fall back to the created stamp, so 7 and -1
        // both give StampM0.
        QTest::newRow("unknown status") << 1ll << 7ll << "StampM0" << "Stamp0";
        QTest::newRow("negative status") << 1ll << -1ll << "StampM0" << "Stamp0";
        // Kind 0 is stamped 5 whatever its status; any other kind, such as 2, is stamped by its
        // status.
        QTest::newRow("quote whatever its status") << 0ll << 3ll << "StampM5" << "Stamp5";
        QTest::newRow("any kind but 0 is stamped by status") << 2ll << 3ll << "StampM3" << "Stamp3";
        // Values keep only their low 32 bits: (1<<32)+1 leaves status 1, and a kind of 1<<32
        // leaves 0, which then stamps as a quote.
        QTest::newRow("status read as 32 bits") << 1ll << (1ll << 32) + 1 << "StampM1" << "Stamp1";
        QTest::newRow("kind read as 32 bits") << (1ll << 32) << 2ll << "StampM5" << "Stamp5";
    }

    void stamps()
    {
        QFETCH(qint64, kind);
        QFETCH(qint64, status);
        QFETCH(QString, listStamp);
        QFETCH(QString, selectionStamp);
        Record *record = document(kind, status);
        QCOMPARE(entityToImageTableTransformer(record), listStamp);
        // The selection's first document decides.
        QCOMPARE(entityToImageTransformer({record, document(0, 0)}), selectionStamp);
    }

    // A null record or an empty selection gives an empty image name, and the editable transformer
    // answers false.
    void noDocumentNoStamp()
    {
        QCOMPARE(entityToImageTableTransformer(nullptr), QString());
        QCOMPARE(entityToImageTransformer({}), QString());
        QCOMPARE(invoiceSentToBoolTransformer(nullptr), false);
    }

    void editableUntilSent_data()
    {
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("editable");

        // An invoice stays editable while its status is below 1, negatives included; kind 0 stays
        // editable at any status.
        QTest::newRow("created invoice") << 1ll << 0ll << true;
        QTest::newRow("negative status") << 1ll << -3ll << true;
        QTest::newRow("sent invoice") << 1ll << 1ll << false;
        QTest::newRow("paid invoice") << 1ll << 3ll << false;
        QTest::newRow("quote of any status") << 0ll << 3ll << true;
    }

    void editableUntilSent()
    {
        QFETCH(qint64, kind);
        QFETCH(qint64, status);
        QFETCH(bool, editable);
        QCOMPARE(invoiceSentToBoolTransformer(document(kind, status)), editable);
    }

    void integerThresholds_data()
    {
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<bool>("belowThree");
        QTest::addColumn<bool>("belowFour");

        // The date flag expects the integer to be below 3 and the amount flag below 4, after
        // cutting to 32 bits: 3.9 becomes 3, -0.5 becomes 0, (1<<32)+3 becomes 3, 0xFFFFFFFF wraps
        // to -1, and an empty QVariant reads 0.
        QTest::newRow("2") << QVariant(2) << true << true;
        QTest::newRow("3") << QVariant(3) << false << true;
        QTest::newRow("4") << QVariant(4ll) << false << false;
        QTest::newRow("fraction cut off") << QVariant(3.9) << false << true;
        QTest::newRow("negative fraction") << QVariant(-0.5) << true << true;
        QTest::newRow("wrapped to 32 bits") << QVariant((1ll << 32) + 3) << false << true;
        QTest::newRow("wraps negative") << QVariant(0xFFFFFFFFll) << true << true;
        QTest::newRow("no number reads 0") << QVariant() << true << true;
    }

    void integerThresholds()
    {
        QFETCH(QVariant, number);
        QFETCH(bool, belowThree);
        QFETCH(bool, belowFour);
        QCOMPARE(intToDateBoolTransformer(number), belowThree);
        QCOMPARE(intToAmountBoolTransformer(number), belowFour);
    }

    void subAmount_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("expected");

        // Expects the locale's grouping and two decimals inside parentheses; 0.125 rounds half to
        // even to 0.12, and a switched-off setting or a missing number gives an empty string.
        QTest::newRow("English") << "en_US" << true << QVariant(12.5) << "(12.50)";
        QTest::newRow("grouped") << "en_US" << true << QVariant(1234.5) << "(1,234.50)";
        QTest::newRow("German") << "de_DE" << true << QVariant(1234.5) << "(1.234,50)";
        QTest::newRow("negative") << "en_US" << true << QVariant(-3) << "(-3.00)";
        QTest::newRow("half to even") << "en_US" << true << QVariant(0.125) << "(0.12)";
        QTest::newRow("switched off") << "en_US" << false << QVariant(12.5) << "";
        QTest::newRow("no number") << "en_US" << true << QVariant() << "";
    }

    void subAmount()
    {
        QFETCH(QString, locale);
        QFETCH(bool, shown);
        QFETCH(QVariant, number);
        QFETCH(QString, expected);
        // Every row and the colour test reuse this prefs.plist, so each sets its key before
        // reading instead of relying on an earlier value.
        UserDefaults defaults(m_dir.filePath(QStringLiteral("prefs.plist")));
        defaults.setValue(QStringLiteral("showItemSubAmount"), shown);
        const ValueFormatter format(locale, QString());
        QCOMPARE(numberToSubAmountStringTransformer(number, defaults, format), expected);
    }

    void taxAmountColourFollowsTheSetting()
    {
        UserDefaults defaults(m_dir.filePath(QStringLiteral("prefs.plist")));
        QPalette palette;
        // The two roles get different colours so the comparisons can tell which palette entry the
        // setting picked: WindowText when single tax amounts are shown, PlaceholderText otherwise.
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::PlaceholderText, Qt::gray);
        defaults.setValue(QStringLiteral("showSingleTaxAmounts"), true);
        QCOMPARE(taxAmountColorTransformer(defaults, palette), QColor(Qt::black));
        defaults.setValue(QStringLiteral("showSingleTaxAmounts"), false);
        QCOMPARE(taxAmountColorTransformer(defaults, palette), QColor(Qt::gray));
    }
};

QTEST_MAIN(TestTransformers)
#include "tst_transformers.moc"
