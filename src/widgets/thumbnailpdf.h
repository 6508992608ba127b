#pragma once

#include <QByteArray>
#include <QImage>

class QPdfDocument;

namespace keft {

// A page drawn at `size` on white paper (an opaque RGB32 image): what a page leaves unpainted is paper, not
// transparency, and the image blits without blending. A draft draws its text without smoothing: at a quarter of
// the page's size the letters are a few pixels high either way, and drawing them takes half the time.
QImage pageOnPaper(QPdfDocument &document, int page, const QSize &size, bool draft = false);

// The thumbnail of one page of PDF data, no larger than a given number of pixels on its longer side.
class ThumbnailPDF
{
public:
    // The image of page `indexPage`, or a null image after a line on the standard error stream when the data is
    // not a PDF, the page does not exist or the page cannot be drawn.
    QImage thumbnailFromData(const QByteArray &data, qint64 size);

    qint64 indexPage() const { return m_indexPage; }
    void setIndexPage(qint64 index) { m_indexPage = index; }
    const QByteArray &data() const { return m_data; }
    qint64 imageSize() const { return m_imageSize; }
    const QImage &thumbnailImage() const { return m_thumbnailImage; }

private:
    QByteArray m_data;
    QImage m_thumbnailImage;
    qint64 m_imageSize = 0;
    qint64 m_indexPage = 0;
};

// The page-to-image transformer of the thumbnail strip: a page's PDF data as an image of at most 160 pixels on
// its longer side; none without data or for an unreadable page.
QImage pdfPageToImage(const QByteArray &pagePdfData);

} // namespace keft
