#pragma once

#include <QWidget>

namespace keft {

// A one-line label that never wraps or cuts its text: when the text is wider than the label it is drawn in
// smaller whole point sizes, one point at a time, until it fits (never below 1 point). Selected, it is white,
// and when centred also on a grey (0.666) rounded backdrop; otherwise it has the disabled text colour.
class ZKPDFSelectionTextFieldCell : public QWidget
{
    Q_OBJECT
public:
    explicit ZKPDFSelectionTextFieldCell(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    Qt::Alignment alignment() const { return m_alignment; } // left, right or centre
    void setAlignment(Qt::Alignment alignment);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // The point size the text is drawn at in a frame `width` wide, starting from the font's size.
    static double fittedPointSize(const QString &text, const QFont &font, double width);
    static QColor backdropColor();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    bool m_selected = false;
};

} // namespace keft
