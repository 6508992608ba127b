/*
 * Builds two frameless editors. The date field paints its own white rounded ground before
 * QDateEdit draws its arrows and text, and optionally a rounded outline after that. The text field
 * only drops its frame and background. Both use makeTransparent so the editor's base colour does
 * not cover what lies behind it.
 */
#include "app/views/roundedfields.h"

#include <QPainter>
#include <QPainterPath>

namespace keft {

namespace {

constexpr double kRadius = 3.0;

// A transparent Base colour together with autofill turned off means the widget paints no ground
// behind its text.
void makeTransparent(QWidget &widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    widget.setPalette(palette);
    widget.setAutoFillBackground(false);
}

} // namespace

ZKRoundedDatePickerCell::ZKRoundedDatePickerCell(QWidget *parent)
    : QDateEdit(parent)
{
    // The outline and the white ground are ours; the style and the inner editor only draw arrows and text.
    setFrame(false);
    // Without this, the inner line edit would fill its base colour over the white rounded ground.
    makeTransparent(*lineEdit());
}

QColor ZKRoundedDatePickerCell::outlineColor()
{
    return QColor::fromRgbF(0.573f, 0.594f, 0.606f, 0.7f);
}

void ZKRoundedDatePickerCell::setOutlined(bool outlined)
{
    m_outlined = outlined;
    // Repaints so the outline appears or disappears at once.
    update();
}

void ZKRoundedDatePickerCell::paintEvent(QPaintEvent *event)
{
    {
        // This painter is scoped so that it ends before QDateEdit::paintEvent opens its own
        // painter on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The inset of 1 keeps the rounded shape, and the 2-wide pen drawn along it below, inside
        // the widget's rect.
        path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
        painter.fillPath(path, Qt::white);
    }
    QDateEdit::paintEvent(event);
    // The outline is drawn after the base painting so it lies over the edges of what QDateEdit
    // drew.
    if (!m_outlined)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outlineColor(), 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
}

ZKRoundedTextFieldCell::ZKRoundedTextFieldCell(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    makeTransparent(*this);
}

} // namespace keft
