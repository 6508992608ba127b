/*
 * Lays out the filter popover as a bold title over eight flat, left-aligned buttons, one per list
 * filter. Each button carries its tag in its object name and emits selectFilterAction with it when
 * clicked, so the receiver tells the filters apart by tag alone.
 */
#include "app/mainwindow/filterchoices.h"

#include "records/helpers/localizedstring.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keft {

namespace {

const char *const kFilters[] = {QT_TR_NOOP("Sent Invoices"), QT_TR_NOOP("Overdue Invoices"),
                                QT_TR_NOOP("Paid Invoices"), QT_TR_NOOP("Quotes"),
                                QT_TR_NOOP("Last 12 Hours"), QT_TR_NOOP("Last 3½ Days"),
                                QT_TR_NOOP("Last 15½ Days"), QT_TR_NOOP("Last 6 Months")};

} // namespace

FilterChoices::FilterChoices(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *title = new QLabel(localizedString("Show Only"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    quint64 tag = 1;
    for (const char *text : kFilters) {
        auto *button = new QPushButton(localizedString(text), this);
        button->setObjectName(QStringLiteral("selectFilterAction:%1").arg(tag));
        button->setAccessibleName(button->text());
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 10px;"));
        // The tag is captured by value, so each button emits its own number.
        connect(button, &QPushButton::clicked, this, [this, tag] { emit selectFilterAction(tag); });
        layout->addWidget(button);
        ++tag;
        // After the fourth button the tag is 5, so a small gap separates the four invoice and
        // quote filters from the four time spans.
        if (tag == 5)
            layout->addSpacing(6);
    }
}

} // namespace keft
