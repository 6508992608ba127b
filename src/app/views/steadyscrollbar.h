#pragma once

#include <QRect>
#include <QScrollBar>

namespace keft {

// A scroll bar painted again only when what it shows has changed. A long table keeps the smallest handle at the
// same place while rows come and go, yet each new range would paint the whole bar once more.
class SteadyScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit SteadyScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Look
    {
        QRect handle;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look &) const = default;
    };
    Look look() const;

    Look m_painted;
};

} // namespace keft
