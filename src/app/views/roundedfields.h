#pragma once

#include <QDateEdit>
#include <QLineEdit>

namespace keft {

// A date field with a rounded look instead of the style's frame: white inside a rounded rectangle (radius 3)
// and, while outlined (the default), a 2-point grey-blue outline (0.573, 0.594, 0.606 at 70 %).
class ZKRoundedDatePickerCell : public QDateEdit
{
    Q_OBJECT
public:
    explicit ZKRoundedDatePickerCell(QWidget *parent = nullptr);

    bool isOutlined() const { return m_outlined; }
    void setOutlined(bool outlined);
    static QColor outlineColor();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_outlined = true;
};

// A text field that draws no background and no frame: its text sits directly on what is behind it.
class ZKRoundedTextFieldCell : public QLineEdit
{
    Q_OBJECT
public:
    explicit ZKRoundedTextFieldCell(QWidget *parent = nullptr);
};

} // namespace keft
