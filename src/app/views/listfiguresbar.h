#pragma once

#include "app/views/bottombar.h"
#include "records/calc/listcounts.h"

#include <QLabel>

#include <array>
#include <memory>

namespace keft {

class ValueFormatter;

// A bottom bar showing the six figures as "Quotes: 3", "Invoices: 12", "Sent: 10", "Total: 1,234.00",
// "Paid: …", "Due: …", amounts in the user's locale with two fraction digits. Each figure is a label whose
// objectName is the figure's name (for example "totalAmount") and whose accessible name is its text.
class ListFiguresBar : public BottomBar
{
    Q_OBJECT
public:
    explicit ListFiguresBar(Size size = Regular, QWidget *parent = nullptr);
    ~ListFiguresBar() override;

    void setFigures(const ListFigures &figures);
    QLabel *label(const QString &figureName) const;

private:
    std::unique_ptr<ValueFormatter> m_format;
    std::array<QLabel *, 6> m_labels{};
};

} // namespace keft
