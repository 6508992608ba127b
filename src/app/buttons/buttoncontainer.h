#pragma once

#include <QWidget>

namespace keft {

// Holds a row of buttons and, when first shown, translates them and lays them out by `alignTag`: 1 side by side
// from the leftmost edge they had, 2 side by side ending at the rightmost edge, 3 all as wide as the widest and
// centred; any other tag leaves them (and their texts) alone. Vertical positions never change.
class ZKButtonContainerView : public QWidget
{
    Q_OBJECT
public:
    enum Align { Left = 1, Right = 2, Centre = 3 };

    explicit ZKButtonContainerView(int alignTag = 0, QWidget *parent = nullptr);

    int alignTag() const { return m_alignTag; }
    void setAlignTag(int tag) { m_alignTag = tag; }
    // What the container does once when it is first shown; call it again after adding buttons later.
    void layOutButtons();

    void alignLeft();
    void alignRight();
    void alignCenter();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<QWidget *> buttons() const;

    int m_alignTag;
    bool m_laidOut = false;
};

} // namespace keft
