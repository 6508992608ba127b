#include "previewfixture.h"

#include "app/preview/designsheet.h"
#include "widgets/pdfcollectionview.h"
#include "app/preview/previewwindow.h"
#include "widgets/thumbnailitem.h"
#include "widgets/thumbnailpdf.h"
#include "app/mainwindow/textsheet.h"
#include "records/settings/userdefaults.h"

#include "app/mainwindow/textfields.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace keft;
using namespace keft::test;

namespace {

QByteArray threePagePdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QPointF(500, 500), QStringLiteral("page %1").arg(page));
    }
    painter.end();
    return buffer.data();
}

} // namespace

class PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutDesignNothingOpens_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("preview") << "showPreview:";
        QTest::newRow("design sheet") << "showTemplateSheet:";
        QTest::newRow("print") << "printInvoice:";
        QTest::newRow("save as PDF") << "pdfInvoice:";
    }
    void withoutDesignNothingOpens()
    {
        QFETCH(QString, action);
        PreviewFixture f;
        f.document(1, 0);
        f.window.actions().action(action)->trigger();
        QCOMPARE(f.alertMessages(), QStringList{"No design available. Please download or create a design."});
        QVERIFY(!f.preview().previewWindow()->isVisible());
        QVERIFY(!f.preview().designSheet()->isVisible());
        QVERIFY(!f.exports().sheet() || !f.exports().sheet()->isVisible());
        QCOMPARE(f.engine.pendingCount(), 0);
    }

    // The strip lists every page of the document shown and follows the view both ways; a toggle closes it.
    void previewShowsPagesAndStripFollows()
    {
        PreviewFixture f;
        f.design(QStringLiteral("Three"), {"first", "second", "third"});
        f.document(1, 0);
        PreviewWindow *preview = f.preview().previewWindow();
        f.trigger("showPreview:");
        QVERIFY(preview->isVisible());
        QVERIFY(preview->indicator()->isVisible()); // the engine is at work
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        QVERIFY(!preview->indicator()->isVisible());
        QCOMPARE(preview->document()->pageCount(), 3);
        ZKPDFCollectionView *strip = preview->strip();
        QCOMPARE(strip->labels(), QStringList({"1", "2", "3"}));
        if (strip->pendingImages() > 0)
            QVERIFY(PreviewFixture::waitFor(strip, &ZKPDFCollectionView::imagesReady));
        const QSizeF page = preview->document()->pagePointSize(0);
        QCOMPARE(strip->imageAt(0).size(), (page * 0.25).toSize());

        strip->setCurrentIndex(strip->model()->index(1, 0));
        QCOMPARE(preview->pdfView()->pageNavigator()->currentPage(), 1);
        preview->pdfView()->pageNavigator()->jump(2, QPointF(), 0);
        QCOMPARE(strip->selectionModel()->selectedIndexes().value(0).row(), 2);

        f.trigger("showPreview:");
        QVERIFY(!preview->isVisible());
        QVERIFY(!strip->isObserving());
        strip->removeObservers(); // stopping twice is harmless
        strip->setObservers();
        strip->setObservers(); // starting twice registers nothing more
        preview->pdfView()->pageNavigator()->jump(0, QPointF(), 0);
        QCOMPARE(strip->selectionModel()->selectedIndexes().size(), 1);
    }

    void newDocumentReplacesItems()
    {
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"one", "two", "three"});
        f.document(1, 0);
        f.trigger("showPreview:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        ZKPDFCollectionView *strip = f.preview().previewWindow()->strip();
        QCOMPARE(strip->labels().size(), 3);
        f.session.designArrayController.arrangedObjects().first()->setValue(
            QStringLiteral("invoice"), QStringLiteral("<html><body>only</body></html>"));
        f.preview().generatePreview();
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        QCOMPARE(strip->labels(), QStringList{"1"});
        f.preview().previewWindow()->showPdf(QString()); // nothing to show: an empty strip
        QVERIFY(strip->labels().isEmpty());
    }

    // The reminder and slip renderings set the mode that later renderings (the export sheet's) keep.
    void modesStayInForce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reminder") << "generateReminder:" << "Mahnung Eins";
        QTest::newRow("slip") << "generateSlip:" << "Lieferschein Zwei";
        QTest::newRow("preview") << "showPreview:" << "Rechnung Drei";
    }
    void modesStayInForce()
    {
        QFETCH(QString, action);
        QFETCH(QString, expected);
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"%LETTERTITLE%"});
        f.document(1, 2, true, {{"title", "Rechnung Drei"}});
        f.session.isReminderAction = true; // an earlier mode that the action must replace
        setFieldText(f.window.reminderSheet()->findChild<QWidget *>("reminderTitleField"), "Mahnung Eins");
        setFieldText(f.window.slipSheet()->findChild<QWidget *>("slipTitleField"), "Lieferschein Zwei");
        f.window.actions().action(action)->trigger();
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        QVERIFY(pdfText(f.workingFolder + "/Preview.pdf").contains(expected));
        f.preview().previewWindow()->close();

        f.trigger("pdfInvoice:");
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        QVERIFY(pdfText(f.session.pdfPath).contains(expected));
        QVERIFY(f.exports().sheet()->isVisible());
        f.exports().cancelExport();
    }

    // Choosing a design stores it at once; OK closes the sheet and the choice stays.
    void designSheetStoresTheChoiceAtOnce()
    {
        PreviewFixture f;
        f.design(QStringLiteral("Alpha"), {"alpha page"});
        f.design(QStringLiteral("Beta"), {"beta page"});
        f.document(1, 0);
        f.trigger("showTemplateSheet:");
        DesignSheet *sheet = f.preview().designSheet();
        QVERIFY(sheet->isVisible());
        QVERIFY(!sheet->okButton()->isEnabled());
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::templateShown));
        QVERIFY(sheet->okButton()->isEnabled());
        QCOMPARE(sheet->designs()->count(), 2);

        sheet->designs()->setCurrentRow(1);
        QCOMPARE(f.defaults.integer("selectedDesign"), 1);
        QVERIFY(!sheet->okButton()->isEnabled());
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::templateShown));
        QVERIFY(pdfText(f.workingFolder + "/DesignSheet.pdf").contains("beta page"));
        QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(f.session.designArrayController.selectionIndex(), 1);
    }

    void thumbnailFromData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<bool>("made");
        const QByteArray pdf = threePagePdf();
        QTest::newRow("first page") << pdf << 0 << true;
        QTest::newRow("last page") << pdf << 2 << true;
        QTest::newRow("past the end") << pdf << 3 << false;
        QTest::newRow("negative") << pdf << -1 << false;
        QTest::newRow("not a PDF") << QByteArray("%PDF-1.4 garbage") << 0 << false;
        QTest::newRow("nothing") << QByteArray() << 0 << false;
    }
    void thumbnailFromData()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, pageIndex);
        QFETCH(bool, made);
        ThumbnailPDF thumbnail;
        thumbnail.setIndexPage(pageIndex);
        const QImage image = thumbnail.thumbnailFromData(data, 160);
        QCOMPARE(!image.isNull(), made);
        if (made)
            QCOMPARE(qMax(image.width(), image.height()), 160);
        QCOMPARE(thumbnail.imageSize(), 160);
    }

    void thumbnailItemGeometry_data()
    {
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<double>("reduction");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("scaled down") << QSizeF(300, 400) << QSizeF(150, 150) << 0.375 << QRect(19, 0, 113, 150);
        QTest::newRow("never up") << QSizeF(300, 400) << QSizeF(400, 500) << 1.0 << QRect(50, 50, 300, 400);
        QTest::newRow("one side equal") << QSizeF(300, 400) << QSizeF(300, 500) << 1.0 << QRect(0, 50, 300, 400);
    }
    void thumbnailItemGeometry()
    {
        QFETCH(QSizeF, image);
        QFETCH(QSizeF, view);
        QFETCH(double, reduction);
        QFETCH(QRect, rect);
        QCOMPARE(imageReduction(image, view), reduction);
        QCOMPARE(imageRectInImageView(image, view), rect);
    }

    void labelShrinksToFit()
    {
        QFont font;
        font.setPointSize(11);
        const QString label = QStringLiteral("1234567890");
        const int size = shrunkPointSize(label, font, QFontMetrics(font).horizontalAdvance(label) / 2);
        QVERIFY(size < 11 && size >= 1);
        QFont shrunk = font;
        shrunk.setPointSize(size);
        QVERIFY(size == 1 || QFontMetrics(shrunk).horizontalAdvance(label) <= QFontMetrics(font).horizontalAdvance(label) / 2);
        QCOMPARE(shrunkPointSize(label, font, 1), 1);
        QCOMPARE(shrunkPointSize(QStringLiteral("1"), font, 500), 11);
    }
};

QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
