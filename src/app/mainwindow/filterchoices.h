#pragma once

#include <QWidget>

namespace keft {

// The filter popover's contents: one button per list filter (tags 1 to 8), each named "selectFilterAction:<tag>".
class FilterChoices : public QWidget
{
    Q_OBJECT
public:
    explicit FilterChoices(QWidget *parent = nullptr);

signals:
    void selectFilterAction(quint64 filterTag);
};

} // namespace keft
