#pragma once

#include <QHBoxLayout>
#include <QWidget>

namespace keft {

// The bar at the bottom of a window, of fixed height: the table cell box (a faint gradient between border lines)
// over the window colour. The window puts it last in its layout and adds its controls to bar->row(), where they
// sit vertically centred.
class BottomBar : public QWidget
{
    Q_OBJECT
public:
    // Heights in points.
    enum Size {
        Big = 40,     // ZKBigBottomBarWindow
        Regular = 34, // ZKRegularBottomBarWindow
        Small = 24,   // ZKSmallBottomBarWindow
    };

    explicit BottomBar(Size size, QWidget *parent = nullptr);

    QHBoxLayout *row() const { return m_row; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *m_row;
};

} // namespace keft
