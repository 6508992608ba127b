// qpdf's headers first: they must not see Qt's keyword macros.
#include <qpdf/QPDF.hh>
#include "records/helpers/localizedstring.h"
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include "render/footer/footerstamp.h"
#include "render/pdf/qpdffile.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace keft {

namespace {

// Width and height in points from the media box, whatever its lower-left corner is; the footer
// page is drawn at this size so that it maps one to one onto the document page.
QSizeF pageSize(QPDFPageObjectHelper &page)
{
    const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
    return {box.urx - box.llx, box.ury - box.lly};
}

// One footer page per document page, of the same size, drawn by Qt's PDF writer.
QByteArray drawFooterPages(const std::vector<QSizeF> &sizes, const PageFooter &footer)
{
    // The footer PDF is written into `bytes` in memory. `sizes` must not be empty, because the
    // first page size is read from its front before the loop starts.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72); // one unit is one point
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    writer.setPageSize(QPageSize(sizes.front(), QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter painter(&writer);
    const qint64 count = qint64(sizes.size());
    for (qint64 index = 0; index < count; ++index) {
        if (index > 0) {
            // Each later page gets its size before newPage(), so documents with pages of mixed
            // sizes get footer pages that match each one.
            writer.setPageSize(QPageSize(sizes[size_t(index)], QPageSize::Point, QString(), QPageSize::ExactMatch));
            writer.newPage();
        }
        // Pages are numbered from 1, and the vector's length is the total count.
        drawPageFooter(painter, sizes[size_t(index)], footer, index + 1, count);
    }
    // Ending the painter finishes the PDF in the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

// The form is registered under a resource name that is unique on this page, starting from
// /KeftFooter, so it never replaces an existing XObject. The page's old content is wrapped in q …
// Q so that any graphics state it leaves behind is undone before the footer draws on top.
void placeOnPage(QPDF &pdf, QPDFPageObjectHelper &page, QPDFObjectHandle form)
{
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    int suffix = 1;
    const std::string name = resources.getUniqueResourceName("/KeftFooter", suffix);
    const std::string placement = page.placeFormXObject(form, name, page.getMediaBox().getArrayAsRectangle());
    // An empty placement leaves the page exactly as it was, with no resource or content added.
    if (placement.empty())
        return;
    // Merging in an empty /XObject dictionary makes sure one exists before the form is put into
    // it.
    resources.mergeResources(QPDFObjectHandle::parse("<< /XObject << >> >>"));
    resources.getKey("/XObject").replaceKey(name, form);
    // `true` puts the "q" stream before the existing contents; `false` appends the "Q" and the
    // placement after them.
    page.addPageContents(pdf.newStream("q\n"), true);
    page.addPageContents(pdf.newStream("\nQ\n" + placement), false);
}

} // namespace

bool stampPageFooter(const QString &source, const QString &destination, const PageFooter &footer, FileMode mode,
                     QString *error)
{
    // The footer document's streams are copied when the stamped document is written: both live until then.
    QByteArray footerBytes;
    QPDF footerPdf;
    return rewritePdf(
        source, destination,
        [&](QPDF &pdf) {
            std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
            if (pages.empty())
                return localizedString("The PDF file has no pages.");
            // With the footer off, the callback succeeds without changes, so the pages are still
            // written to `destination`.
            if (!footer.isDrawn())
                return QString();
            std::vector<QSizeF> sizes;
            for (QPDFPageObjectHelper &page : pages)
                sizes.push_back(pageSize(page));
            footerBytes = drawFooterPages(sizes, footer);
            footerPdf.processMemoryFile("footer", footerBytes.constData(), size_t(footerBytes.size()));
            std::vector<QPDFPageObjectHelper> footerPages = QPDFPageDocumentHelper(footerPdf).getAllPages();
            // Each document page is paired with the footer page of the same index, so the two
            // counts must match.
            if (footerPages.size() != pages.size())
                return localizedString("The page footer could not be drawn.");
            for (size_t index = 0; index < pages.size(); ++index)
                placeOnPage(pdf, pages[index], pdf.copyForeignObject(footerPages[index].getFormXObjectForPage()));
            return QString();
        },
        mode, error);
}

} // namespace keft
