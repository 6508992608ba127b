/*
 * Draws PDF pages into opaque images. pageOnPaper renders a page and lays every pixel that is not
 * opaque onto white. ThumbnailPDF loads PDF data from memory, checks the page index and fits the
 * page into a square before calling pageOnPaper, keeping the data, the size and the result.
 * pdfPageToImage uses it for page 0 at 160 pixels.
 */
#include "widgets/thumbnailpdf.h"

#include <QBuffer>
#include <QPdfDocument>

#include <cstdio>

namespace keft {

namespace {

void errorLine(const char *text)
{
    std::fputs(text, stderr);
    // Flushed so the line appears at once, however the stream is buffered.
    std::fflush(stderr);
}

} // namespace

QImage pageOnPaper(QPdfDocument &document, int page, const QSize &size, bool draft)
{
    QPdfDocumentRenderOptions options;
    if (draft)
        options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::TextAliased);
    QImage drawn = document.render(page, size, options);
    if (drawn.isNull() || drawn.format() != QImage::Format_ARGB32)
        return drawn;
    // The library draws on transparency, unpremultiplied. Laying each pixel on white in place costs a fraction
    // of painting the image onto a white one (which converts and blends it a second time).
    for (int y = 0; y < drawn.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(drawn.scanLine(y));
        for (auto *end = pixel + drawn.width(); pixel != end; ++pixel) {
            const uint alpha = qAlpha(*pixel);
            if (alpha == 255)
                continue;
            if (alpha == 0) { // most of a page is bare paper
                *pixel = qRgb(255, 255, 255);
                continue;
            }
            // Integer blend over white with rounding: a black pixel at alpha 128 gives (0 + 255 ×
            // 127 + 127) / 255 = 127.
            const uint paper = 255 - alpha;
            *pixel = qRgb(int((qRed(*pixel) * alpha + 255 * paper + 127) / 255),
                          int((qGreen(*pixel) * alpha + 255 * paper + 127) / 255),
                          int((qBlue(*pixel) * alpha + 255 * paper + 127) / 255));
        }
    }
    // Every pixel now has alpha 255, so the same bytes read as RGB32 without a copy.
    drawn.reinterpretAsFormat(QImage::Format_RGB32);
    return drawn;
}

QImage ThumbnailPDF::thumbnailFromData(const QByteArray &data, qint64 size)
{
    m_thumbnailImage = QImage();
    m_data = data;
    m_imageSize = size;

    QBuffer buffer(&m_data);
    buffer.open(QIODevice::ReadOnly);
    // Declared after the buffer, the document is destroyed first, and the buffer reads m_data,
    // which outlives both.
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || size <= 0) {
        errorLine("Image Source is NULL\n");
        return {};
    }
    if (m_indexPage < 0 || m_indexPage >= document.pageCount()) {
        errorLine("Thumbnail not created because indexPage it's not valid.\n");
        return {};
    }
    const QSizeF page = document.pagePointSize(int(m_indexPage));
    const qint64 pixels = qMin<qint64>(size, INT_MAX);
    QImage image;
    if (!page.isEmpty())
        image = pageOnPaper(document, int(m_indexPage), page.scaled(QSizeF(pixels, pixels), Qt::KeepAspectRatio).toSize());
    if (image.isNull()) {
        errorLine("Thumbnail image not created from image source.\n");
        return {};
    }
    m_thumbnailImage = image;
    return image;
}

QImage pdfPageToImage(const QByteArray &pagePdfData)
{
    if (pagePdfData.isEmpty())
        return {};
    return ThumbnailPDF().thumbnailFromData(pagePdfData, 160);
}

} // namespace keft
