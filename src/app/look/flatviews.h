#pragma once

#include <QSplitter>
#include <QWidget>

namespace keft {

// The desktop's label colour at decreasing strengths, taken from the palette so it follows the theme.
enum class LabelShade { Tertiary, Quaternary, Quinary };
QColor labelColor(const QPalette &palette, LabelShade shade);

// Fills itself with a label shade, replacing what lies below (thin lines, light backgrounds).
class LabelShadeView : public QWidget
{
    Q_OBJECT
public:
    explicit LabelShadeView(LabelShade shade, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LabelShade m_shade;
};

// A sidebar's background: one flat colour with a trace of noise. In a dark theme the window colour.
class SidebarBox : public QWidget
{
    Q_OBJECT
public:
    enum Tone { Plain, Mono };
    explicit SidebarBox(Tone tone = Plain, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Tone m_tone;
};

// Thin vertical stripes of the control background over whatever the view shows, from x 0 every 4 pixels.
class ZKPineStripeView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A split view whose dividers are a faint swatch of the label colour.
class ZKSplitView : public QSplitter
{
    Q_OBJECT
public:
    explicit ZKSplitView(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    QSplitterHandle *createHandle() override;
};

} // namespace keft
