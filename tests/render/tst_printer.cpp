/*
 * Checks how PrinterDocument stacks fixed-height text blocks onto pages, applies margins, insets
 * and forced breaks, writes a PDF with filled-in header and footer, keeps its pages once laid out,
 * and replaces tags in PrinterTextView text. The helpers turn compact Block rows into PrinterItems
 * whose line height is fixed, so heights come out exactly as given. The document is then read back
 * as "label@page:top+height" strings, one per block view. The PDF test loads the generated bytes
 * with QPdfDocument and matches text positions against the layout's frames.
 */
#include "render/printer/printerdocument.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace keft;

namespace {

// A block of `height` points whatever the font: one line of a fixed height, led by its label.
struct Block
{
    // Text of the block; it also names the block in the placement strings.
    QString label;
    double height;
    // Item margins in points; rows use negative values to overlap or shorten blocks.
    double top = 0;
    double bottom = 0;
    bool breakBefore = false;
};

// The fixed line height makes the block exactly `height` points tall. Without it the height would
// follow the font's line spacing.
std::shared_ptr<QTextDocument> fixedText(const QString &label, double height)
{
    auto text = std::make_shared<QTextDocument>();
    text->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QTextCursor cursor(text.get());
    QTextBlockFormat format;
    // The layout scales a fixed line height from CSS pixels (96 per inch) to the 72-dpi points of the page.
    format.setLineHeight(height * 96 / 72, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(format);
    cursor.insertText(label);
    return text;
}

// Every item gets 40-point side margins, so on the 595-point-wide page its frame is 595 - 40 - 40
// = 515 wide.
std::vector<PrinterItem> items(const QList<Block> &blocks)
{
    std::vector<PrinterItem> list;
    for (const Block &block : blocks) {
        PrinterItem item;
        item.setAttributedString(fixedText(block.label, block.height));
        item.setLeftMargin(40);
        item.setRightMargin(40);
        item.setTopMargin(block.top);
        item.setBottomMargin(block.bottom);
        item.setPageBreakBefore(block.breakBefore);
        list.push_back(item);
    }
    return list;
}

// setPlainText keeps tags such as <pageNumber/> as literal characters rather than parsing them as
// HTML, so replaceText can find them.
std::unique_ptr<PrinterTextView> textView(const QRectF &frame, const QString &text)
{
    auto view = std::make_unique<PrinterTextView>(frame);
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    document.setPlainText(text);
    view->setText(document);
    return view;
}

// Where each block went: "label@page:top+height" (pages from 1), in layout order; header and footer left out.
QStringList placements(PrinterDocument &document, int fixedViews)
{
    // Views are read page by page, so the strings come out in page order and then in subview
    // order.
    QStringList found;
    for (size_t page = 0; page < document.pages().size(); ++page) {
        const auto &views = document.pages()[page]->view().subviews();
        // Header and footer views come first among a page's subviews and are skipped by passing
        // their count. Stacking passes 0 because it sets neither.
        for (size_t i = size_t(fixedViews); i < views.size(); ++i)
            found << QStringLiteral("%1@%2:%3+%4")
                         .arg(views[i]->textStorage().toPlainText())
                         .arg(page + 1)
                         .arg(views[i]->frame().top())
                         .arg(views[i]->frame().height());
    }
    return found;
}

// The top of `text` on the PDF page (points from the top edge); -1 when it is not there.
double textTop(QPdfDocument &pdf, int page, const QString &text)
{
    // Only the first occurrence of `text` in the page's text is located.
    const int at = pdf.getAllText(page).text().indexOf(text);
    return at < 0 ? -1 : pdf.getSelectionAtIndex(page, at, int(text.size())).boundingRectangle().top();
}

} // namespace

class TestPrinter : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the blocks, their expected placements and how many blocks did not fit on a
    // page. In a placement string, height is the text height plus the bottom margin, and top is
    // the previous bottom plus the top margin.
    void stacking_data()
    {
        QTest::addColumn<QList<Block>>("blocks");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("overfull");

        // Page 842 high, top margin 60, bottom margin 40: blocks may end at 802.
        QTest::newRow("all fit on one page")
            << QList<Block>{{"A", 100}, {"B", 50, 10}, {"C", 30}} << QStringList{"A@1:60+100", "B@1:170+50", "C@1:220+30"}
            << 0;
        QTest::newRow("no items, no pages") << QList<Block>{} << QStringList{} << 0;
        // A spans 60..760 and B 760..802, exactly at the limit, so B stays on page 1. C would end
        // at 812, so it opens page 2.
        QTest::newRow("ending exactly at the limit fits")
            << QList<Block>{{"A", 700}, {"B", 42}, {"C", 10}} << QStringList{"A@1:60+700", "B@1:760+42", "C@2:60+10"}
            << 0;
        // B would end at 760 + 43 = 803, past 802, so it moves to page 2.
        QTest::newRow("a point lower goes to the next page")
            << QList<Block>{{"A", 700}, {"B", 43}} << QStringList{"A@1:60+700", "B@2:60+43"} << 0;
        // A ends at 160, and B's top margin of -20 pulls it up to 140. Its bottom margin adds to
        // its height: 40 + 20 = 60.
        QTest::newRow("negative top margin overlaps the block above")
            << QList<Block>{{"A", 100}, {"B", 40, -20, 20}} << QStringList{"A@1:60+100", "B@1:140+60"} << 0;
        // A's bottom margin of -6 leaves it 94 high, so B starts at 60 + 94 = 154.
        QTest::newRow("negative bottom margin shortens the block")
            << QList<Block>{{"A", 100, 0, -6}, {"B", 10}} << QStringList{"A@1:60+94", "B@1:154+10"} << 0;
        // Page 1 stays empty but still counts, so B follows A on page 2.
        QTest::newRow("forced break as the first item leaves an empty first page")
            << QList<Block>{{"A", 10, 0, 0, true}, {"B", 10}} << QStringList{"A@2:60+10", "B@2:70+10"} << 0;
        // After the break, B still keeps its top margin of 5, so it starts at 65.
        QTest::newRow("forced break in the middle")
            << QList<Block>{{"A", 10}, {"B", 10, 5, 0, true}} << QStringList{"A@1:60+10", "B@2:65+10"} << 0;
        // B's 900 points exceed the 742 available between the margins. It gets page 2 to itself,
        // keeps its full height in the frame, and raises the overfull count to 1. C then starts
        // page 3.
        QTest::newRow("a block taller than the page is placed alone, cut, and counted")
            << QList<Block>{{"A", 10}, {"B", 900}, {"C", 10}}
            << QStringList{"A@1:60+10", "B@2:60+900", "C@3:60+10"} << 1;
    }

    void stacking()
    {
        QFETCH(QList<Block>, blocks);
        QFETCH(QStringList, expected);
        QFETCH(int, overfull);

        PrinterDocument document(items(blocks));
        document.setTopMargin(60);
        document.setBottomMargin(40);
        QCOMPARE(placements(document, 0), expected);
        QCOMPARE(document.overfullBlocks(), overfull);
        // The page count is taken from the last expected string, e.g. "C@3:60+10" gives "3:60+10"
        // after '@' and then 3 before ':'. With no rows it is 0.
        const int lastPage = expected.isEmpty() ? 0 : expected.last().section('@', 1).section(':', 0, 0).toInt();
        QCOMPARE(int(document.pages().size()), lastPage);
        // After layout, no item may still carry its forced-break flag.
        for (const PrinterItem &item : document.printerItems())
            QVERIFY(!item.pageBreakBefore());
    }

    // The vertical inset adds to both ends: 20 + 3 + 3 = 26. The horizontal inset of 5 on each
    // side narrows only the text: 515 - 10 = 505. The frame keeps the full 515. The document's top
    // margin stays at its default, so A starts at 0.
    void insetsWidenTheBlock()
    {
        std::vector<PrinterItem> list = items({{"A", 20}, {"B", 20}});
        list[0].setVerticalInset(3);
        list[0].setHorizontalInset(5);
        PrinterDocument document(std::move(list));
        QCOMPARE(placements(document, 0), QStringList({"A@1:0+26", "B@1:26+20"}));
        const PrinterTextView &view = *document.pages()[0]->view().subviews()[0];
        QCOMPARE(view.frame(), QRectF(40, 0, 515, 26));
        QCOMPARE(view.textStorage().textWidth(), 505.0);
    }

    // The text sits in the PDF where the layout put its block, and the header and footer are on every page with
    // their numbers filled in, whatever case the tags are written in.
    void pdfPagesHeaderFooterAndTags()
    {
        // FIRST fills page 1 from 60 to 760. SECOND's 300 points don't fit in the 42 left, so it
        // goes to page 2, and THIRD is forced onto page 3.
        PrinterDocument document(items({{"FIRST", 700}, {"SECOND", 300}, {"THIRD", 300, 0, 0, true}}));
        document.setTopMargin(60);
        document.setBottomMargin(40);
        document.setHeaderView(textView(QRectF(40, 10, 400, 30), "HEADER <pageNumber/>"));
        document.setFooterView(textView(QRectF(40, 0, 515, 40), "<pageNumber/> / <PAGECOUNT/>"));

        // The PDF is produced in memory and read back through a QBuffer, without a file.
        QByteArray data = document.PDFDocument();
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument pdf;
        pdf.load(&buffer);
        QCOMPARE(pdf.pageCount(), 3);
        QCOMPARE(pdf.pagePointSize(0), QSizeF(595, 842));
        const QStringList labels = {"FIRST", "SECOND", "THIRD"};
        for (int page = 0; page < 3; ++page) {
            const QString text = pdf.getAllText(page).text();
            QVERIFY2(text.contains(QStringLiteral("%1 / 3").arg(page + 1)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("HEADER %1").arg(page + 1)), qPrintable(text));
            // No '<' left means every tag was replaced, including the upper-case <PAGECOUNT/>.
            QVERIFY2(!text.contains('<'), qPrintable(text));
            // Index 2 is the first block, after the header and footer views.
            const QRectF block = document.pages()[page]->view().subviews()[2]->frame();
            const double top = textTop(pdf, page, labels[page]);
            QVERIFY2(top >= block.top() && top < block.bottom(), qPrintable(QString::number(top)));
            // The header's frame runs from 10 to 40 points, so its text must start above 40.
            QVERIFY(textTop(pdf, page, QStringLiteral("HEADER")) < 40);
            // The footer must land inside the 40-point bottom margin, below 802.
            QVERIFY(textTop(pdf, page, QStringLiteral("%1 / 3").arg(page + 1)) > 842 - 40);
        }
    }

    void layoutRunsOnce()
    {
        PrinterDocument document(items({{"A", 500}, {"B", 500}}));
        document.setFooterView(textView(QRectF(0, 0, 100, 20), "<pageNumber/>/<pageCount/>"));
        const QByteArray first = document.PDFDocument();
        const PrinterPage *page = document.pages()[0].get();
        // The margin changes after the first PDF. The checks below require the second call to
        // reuse the same page objects instead of laying out again.
        document.setTopMargin(300);
        const QByteArray second = document.PDFDocument();
        QCOMPARE(document.pages().size(), size_t(2));
        QCOMPARE(document.pages()[0].get(), page);
        // Subview 0 is the footer, the only fixed view. The two 500-point blocks need two pages,
        // hence "2/2".
        QCOMPARE(document.pages()[1]->view().subviews()[0]->textStorage().toPlainText(), QStringLiteral("2/2"));
        QVERIFY(!first.isEmpty() && !second.isEmpty());
    }

    // Replacement matches the tag in any case. When the value itself contains the tag in any case,
    // that occurrence becomes "Error: Recursion" and the later ones are left as they are.
    void replaceText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("every occurrence, any case") << "<p/> and <P/>" << "<p/>" << "7" << "7 and 7";
        QTest::newRow("absent tag changes nothing") << "no tags" << "<p/>" << "7" << "no tags";
        QTest::newRow("a value holding the tag stops with an error")
            << "<p/> and <p/>" << "<p/>" << "x<P/>" << "Error: Recursion and <p/>";
        QTest::newRow("empty value") << "a<p/>b" << "<p/>" << "" << "ab";
    }

    void replaceText()
    {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        auto view = textView(QRectF(0, 0, 200, 20), text);
        view->replaceText(tag, value);
        QCOMPARE(view->textStorage().toPlainText(), expected);
    }

    // A document-fragment value keeps its own bold, but takes the colour and size of the tag
    // occurrence it replaces. An entry whose tag is absent from the text leaves it unchanged.
    void styledValueTakesTheOccurrencesLook()
    {
        PrinterTextView view(QRectF(0, 0, 300, 20));
        QTextDocument text;
        QTextCursor cursor(&text);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        red.setFontPointSize(20);
        cursor.insertText(QStringLiteral("<v/>"), red);
        cursor.insertText(QStringLiteral(" end"), QTextCharFormat());
        view.setText(text);

        view.substituteVariables({{QStringLiteral("v"), QVariant::fromValue(
                                                           QTextDocumentFragment::fromHtml("<b>bold</b> plain"))},
                                  {QStringLiteral("ignored"), 42}});
        QCOMPARE(view.textStorage().toPlainText(), QStringLiteral("bold plain end"));
        QTextBlock block = view.textStorage().begin();
        QList<QTextCharFormat> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs << it.fragment().charFormat();
        // The three runs are "bold", " plain" and " end".
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs[0].fontWeight(), int(QFont::Bold));
        QCOMPARE(runs[0].foreground().color(), QColor(Qt::red));
        QCOMPARE(runs[0].fontPointSize(), 20.0);
        // The plain part of the fragment is not bold, but still takes the occurrence's red.
        QVERIFY(runs[1].fontWeight() != int(QFont::Bold));
        QCOMPARE(runs[1].foreground().color(), QColor(Qt::red));
    }
};

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
