#include "preferences/syntax/designtextview.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace keft {

DesignTextView::DesignTextView(QWidget *parent) : QPlainTextEdit(parent)
{
    // The fixed font of the desktop stands in for a named monospaced face that need not be installed here.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(QLatin1Char('i')) != metrics.horizontalAdvance(QLatin1Char('M'))) {
        font.setFamily(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
    }
    font.setPointSize(11);
    setFont(font);
    setViewportMargins(3, 5, 3, 5);
    setUndoRedoEnabled(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) * 4);
}

} // namespace keft
