/*
 * A rectangle on a page showing a QTextDocument laid out in points. Each change of frame width,
 * inset or text lays the text out again, at the frame's width less twice the horizontal inset,
 * against a 72-dpi image, so measurements match the PDF. The text is either shared with an item
 * (setSharedText) or a private clone (setText, copy). substituteVariables replaces "<name/>" tags
 * with plain or styled values in each occurrence's format. draw fills the background, clips to the
 * frame and paints the text inside the insets.
 */
#include "render/printer/printertextview.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace keft {

namespace {

// Text is laid out in points, as it is drawn onto the 72-dpi PDF pages, on whatever screen (or none) the
// application has.
QPaintDevice *pointDevice()
{
    // Only read after it is made (thread-safe static), so layouts on several threads may share it.
    static QImage device = [] {
        // Only the image's resolution is used; its single pixel is never drawn on.
        QImage image(1, 1, QImage::Format_ARGB32);
        constexpr int dotsPerMeterAt72Dpi = 2835;
        // 2835 dots per metre is about 72 dots per inch, so one layout unit equals one PDF point.
        image.setDotsPerMeterX(dotsPerMeterAt72Dpi);
        image.setDotsPerMeterY(dotsPerMeterAt72Dpi);
        return image;
    }();
    return &device;
}

// The value's runs in the occurrence's font, colour and paragraph style, each run keeping its own bold and italic.
void insertStyled(QTextCursor &cursor, const QTextDocumentFragment &value, const QTextCharFormat &occurrence)
{
    // The fragment is put into a document of its own so that its blocks and runs can be walked one
    // by one.
    QTextDocument source;
    QTextCursor(&source).insertFragment(value);
    bool firstBlock = true;
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        // A block break goes before every block but the first: a value of two paragraphs inserts
        // exactly one break.
        if (!firstBlock)
            cursor.insertBlock();
        firstBlock = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat own = it.fragment().charFormat();
            // The occurrence's format supplies font, colour and paragraph style. The run keeps
            // only its weight, italic and underline.
            QTextCharFormat format = occurrence;
            format.setFontWeight(own.fontWeight());
            format.setFontItalic(own.fontItalic());
            format.setFontUnderline(own.fontUnderline());
            cursor.insertText(it.fragment().text(), format);
        }
    }
}

} // namespace

PrinterTextView::PrinterTextView(const QRectF &frame)
    : m_frame(frame), m_text(std::make_shared<QTextDocument>())
{
    // Laying out the empty text makes usedHeight() valid from the start.
    layOut();
}

void PrinterTextView::setFrame(const QRectF &frame)
{
    // Position and height do not change how the text wraps, so only a new width lays it out again.
    const bool widthChanged = frame.width() != m_frame.width();
    m_frame = frame;
    if (widthChanged)
        layOut();
}

void PrinterTextView::setTextContainerInset(const QSizeF &inset)
{
    m_inset = inset;
    layOut();
}

void PrinterTextView::setText(const QTextDocument &text)
{
    // A clone: substitutions in this view leave the source text untouched.
    m_text.reset(text.clone());
    layOut();
}

// Shared: layout and substitutions here change the item's document too, which is why an item
// serves one document.
void PrinterTextView::setSharedText(std::shared_ptr<QTextDocument> text)
{
    m_text = std::move(text);
    layOut();
}

void PrinterTextView::layOut()
{
    // Example: a frame 515 wide with a horizontal inset of 10 lays the text out 495 wide.
    layOutText(*m_text, m_frame.width() - 2 * m_inset.width());
}

void PrinterTextView::layOutText(QTextDocument &text, double width)
{
    // Each of these settings starts the layout afresh, so each is set only when it differs.
    if (text.documentMargin() != 0)
        text.setDocumentMargin(0);
    if (!text.useDesignMetrics())
        text.setUseDesignMetrics(true);
    if (text.documentLayout()->paintDevice() != pointDevice())
        text.documentLayout()->setPaintDevice(pointDevice());
    // An inset wider than half the frame would give a negative width; it is clamped to zero.
    width = std::max(0.0, width);
    if (text.textWidth() != width)
        text.setTextWidth(width);
    // Asking for the size makes the layout finish now, so usedHeight() reads a complete layout.
    text.documentLayout()->documentSize();
}

double PrinterTextView::usedHeight() const
{
    // The height of the text alone: insets and margins are added by the caller.
    return m_text->documentLayout()->documentSize().height();
}

std::unique_ptr<PrinterTextView> PrinterTextView::copy() const
{
    // The inset is copied before setText, so that setText's layout already uses the right width.
    auto view = std::make_unique<PrinterTextView>(m_frame);
    view->m_inset = m_inset;
    view->m_background = m_background;
    view->setText(*m_text);
    return view;
}

void PrinterTextView::substituteVariables(const PrinterVariables &variables)
{
    for (const auto &[name, value] : variables) {
        // A tag needs a '<'. Once the text has none left, no later variable can match, and the
        // whole loop ends early.
        if (!m_text->toPlainText().contains(QLatin1Char('<')))
            return;
        // Values that are neither strings nor convertible to fragments are skipped.
        if (value.typeId() == QMetaType::QString || value.canConvert<QTextDocumentFragment>())
            replaceText(QStringLiteral("<%1/>").arg(name), value);
    }
}

void PrinterTextView::replaceText(const QString &tag, const QVariant &value)
{
    // Any value that is not a string is handled as a styled fragment.
    const bool styled = value.typeId() != QMetaType::QString;
    const QString valueText =
        styled ? value.value<QTextDocumentFragment>().toPlainText() : value.toString();
    // Each search restarts at the document's start, so a value containing its own tag would be
    // replaced forever. Instead, the first occurrence gets an error text and the loop stops. The
    // match ignores case, as find() does by default.
    const bool recursive = valueText.contains(tag, Qt::CaseInsensitive);
    for (QTextCursor found = m_text->find(tag); !found.isNull(); found = m_text->find(tag)) {
        QTextCursor first(m_text.get());
        // The position goes one past the tag's start because charFormat() reads the character
        // before the cursor. This way it reads the tag's own '<', not the text ahead of it.
        first.setPosition(found.selectionStart() + 1);
        const QTextCharFormat occurrence = first.charFormat();
        found.removeSelectedText();
        if (recursive) {
            found.insertText(QStringLiteral("Error: Recursion"), occurrence);
            break;
        }
        if (styled)
            insertStyled(found, value.value<QTextDocumentFragment>(), occurrence);
        else
            found.insertText(valueText, occurrence);
    }
    // One layout after all occurrences are replaced, not one per occurrence.
    layOut();
}

void PrinterTextView::draw(QPainter &painter) const
{
    painter.save();
    // Clipping to the frame cuts text that runs past it, as an overfull block does at the page's
    // edge.
    painter.setClipRect(m_frame, Qt::IntersectClip);
    if (m_background.isValid())
        painter.fillRect(m_frame, m_background);
    painter.translate(m_frame.topLeft() + QPointF(m_inset.width(), m_inset.height()));
    QAbstractTextDocumentLayout::PaintContext context;
    // The clip is in the translated coordinates, where the text's origin sits inside the insets.
    context.clip = QRectF(0, 0, m_frame.width(), m_frame.height() - m_inset.height());
    m_text->documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace keft
