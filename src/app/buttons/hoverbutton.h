#pragma once

#include <QPushButton>

namespace keft {

// A button that lights up under the mouse: a grey bezel whose strength tells hover, press and disabled apart,
// its image tinted and its title in fixed colours. Flat buttons are dark on a faint bezel, rounded ones white on
// a solid grey one.
class HoverButton : public QPushButton
{
    Q_OBJECT
public:
    enum Shape { Flat, Rounded };

    HoverButton(Shape shape, const QString &text, QWidget *parent = nullptr);

    bool isHover() const { return m_hover; }
    // 1: the title sits at the left instead of the centre.
    int alignTag() const { return m_alignTag; }
    void setAlignTag(int tag);

    // The bezel's grey level and alpha for the current state; alpha 0 or no colour draws nothing.
    QColor bezelColor() const;
    // The colour of the image tint and of the title.
    QColor contentColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setHover(bool hover);

    Shape m_shape;
    bool m_hover = false;
    int m_alignTag = 0;
};

class ZKHoverButton : public HoverButton
{
    Q_OBJECT
public:
    explicit ZKHoverButton(const QString &text = {}, QWidget *parent = nullptr) : HoverButton(Flat, text, parent) {}
};

class ZKHoverRoundedButton : public HoverButton
{
    Q_OBJECT
public:
    explicit ZKHoverRoundedButton(const QString &text = {}, QWidget *parent = nullptr)
        : HoverButton(Rounded, text, parent)
    {
    }
};

} // namespace keft
