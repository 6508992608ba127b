/*
 * Checks that keft::attributedStringByReplacingFont returns a new document in which every text
 * run, a table cell and the trailing empty paragraph included, carries the new family while
 * keeping its own size, weight, slant and colour. The source document must stay as it was. Each
 * test loads the same HTML into a fresh document before copying it. formatOf then finds a run in
 * either document by its exact text.
 */
#include "render/helpers/fontreplacement.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The three spans differ in size, weight and slant, and the third names no family of its own. The
// cell sets only a family. Each data row can therefore check one of these cases.
const QString kHtml = QStringLiteral(
    "<p align=\"right\" style=\"margin-left: 20px; color: #aa0000;\">"
    "<span style=\"font-family: 'DejaVu Serif'; font-size: 10pt; font-weight: bold;\">Bold</span>"
    "<span style=\"font-family: 'DejaVu Serif'; font-size: 12pt;\">Plain</span>"
    "<span style=\"font-size: 7pt; font-style: italic; color: #0000aa;\">Small</span></p>"
    "<table><tr><td style=\"font-family: 'DejaVu Sans Mono';\">Cell</td></tr></table><p></p>");

// Walks every block and fragment in order and returns the format of the first fragment whose text
// equals text exactly. When none matches it returns a default format, whose isValid is false,
// which the test checks before comparing.
QTextCharFormat formatOf(const QTextDocument &document, const QString &text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text() == text)
                return it.fragment().charFormat();
        }
    }
    return {};
}

} // namespace

class TestFontReplacement : public QObject {
    Q_OBJECT

private slots:
    void everyRunMovesToTheFamily_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");

        QTest::newRow("bold 10") << "Bold" << 10.0 << true << false;
        QTest::newRow("plain 12") << "Plain" << 12.0 << false << false;
        QTest::newRow("italic 7 without a family of its own") << "Small" << 7.0 << false << true;
        // The cell sets no size, so 0 is expected: the 30 points of the font passed in must not be
        // written into a run that had no size.
        QTest::newRow("table cell") << "Cell" << 0.0 << false << false;
    }

    void everyRunMovesToTheFamily()
    {
        QFETCH(QString, run);
        QFETCH(double, pointSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QTextDocument original;
        original.setHtml(kHtml);
        const QTextCharFormat before = formatOf(original, run);
        QVERIFY(before.isValid());

        const auto copy = keft::attributedStringByReplacingFont(original, QFont(QStringLiteral("Liberation Sans"), 30));

        const QTextCharFormat after = formatOf(*copy, run);
        QVERIFY(after.isValid());
        QCOMPARE(after.fontFamilies().toStringList(), QStringList{"Liberation Sans"});
        // The font handed to the call is 30 points, far from every run's size, so a run that took
        // the font's size instead of keeping its own fails here.
        QCOMPARE(after.fontPointSize(), pointSize);
        QCOMPARE(after.fontWeight() >= QFont::Bold, bold);
        QCOMPARE(after.fontItalic(), italic);
        QCOMPARE(after.foreground(), before.foreground());
        QCOMPARE(formatOf(original, run), before); // the receiver is not changed
    }

    void paragraphsAndDefaultFontFollow()
    {
        QTextDocument original;
        original.setHtml(kHtml);
        const auto copy = keft::attributedStringByReplacingFont(original, QFont(QStringLiteral("Liberation Sans")));

        QCOMPARE(copy->toPlainText(), original.toPlainText());
        // The first block's format, with its right alignment and left margin, must reach the copy
        // unchanged.
        QCOMPARE(copy->begin().blockFormat(), original.begin().blockFormat());
        QCOMPARE(copy->defaultFont().family(), QStringLiteral("Liberation Sans"));
        // The last block is the empty paragraph after the table. Its block character format must
        // also name the new family, not only fragments that hold text.
        QCOMPARE(copy->lastBlock().charFormat().fontFamilies().toStringList(), QStringList{"Liberation Sans"});
    }
};

QTEST_MAIN(TestFontReplacement)
#include "tst_fontreplacement.moc"
