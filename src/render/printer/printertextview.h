#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVariant>

#include <memory>

class QPainter;

namespace keft {

// Tag name ("pageNumber") to its value, in order: a QString, or a QTextDocumentFragment for styled text; other
// values are skipped.
using PrinterVariables = QList<QPair<QString, QVariant>>;

// A block of styled text at a frame on a page (points, y down from the page's top edge), laid out at its final
// width, with an optional background. Page numbers and the like are filled in through substituteVariables().
class PrinterTextView
{
public:
    explicit PrinterTextView(const QRectF &frame);

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);

    // Horizontal and vertical distance of the text from the frame's edges.
    QSizeF textContainerInset() const { return m_inset; }
    void setTextContainerInset(const QSizeF &inset);

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &colour) { m_background = colour; }

    QTextDocument &textStorage() { return *m_text; }
    const QTextDocument &textStorage() const { return *m_text; }
    // Replaces the text by a copy of `text`.
    void setText(const QTextDocument &text);
    // Shows `text` itself, laid out at this view's width.
    void setSharedText(std::shared_ptr<QTextDocument> text);
    // The height of the laid-out text, without the insets.
    double usedHeight() const;

    // An independent view with the same text, frame, inset and background.
    std::unique_ptr<PrinterTextView> copy() const;

    // Replaces every "<name/>" tag of the text (in any case) by its value.
    void substituteVariables(const PrinterVariables &variables);
    // Replaces every occurrence of `tag` (in any case), each time at the first one left. A value that contains
    // the tag itself gives "Error: Recursion" once instead of an endless replacement.
    void replaceText(const QString &tag, const QVariant &value);

    // Lays `text` out as a view of this kind does at a text width of `width` points. Safe on any thread, so that
    // many blocks can be laid out at once before their views take them; a view then lays out nothing again.
    static void layOutText(QTextDocument &text, double width);

    // Draws the background and the text, cut at the frame.
    void draw(QPainter &painter) const;

private:
    void layOut();

    QRectF m_frame;
    QSizeF m_inset;
    QColor m_background;
    std::shared_ptr<QTextDocument> m_text;
};

} // namespace keft

Q_DECLARE_METATYPE(QTextDocumentFragment)
