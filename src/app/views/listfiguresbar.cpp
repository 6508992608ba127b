/*
 * Shows six figures in a bottom bar, one label for each entry of kFigures. The index ties each
 * label to its table entry and to the value built in setFigures, so any change to the order of
 * kFigures must also be made in the values array. Counts are written as plain numbers, and amounts
 * go through a ValueFormatter built for the user's locale. label() finds a label by its figure
 * name.
 */
#include "app/views/listfiguresbar.h"

#include "records/helpers/localizedstring.h"
#include "render/html/valueformatter.h"

namespace keft {

namespace {

struct Figure
{
    const char *name;
    const char *caption;
};

// QT_TR_NOOP only marks the captions for translation; they are translated when setFigures passes
// them to localizedString.
constexpr std::array<Figure, 6> kFigures{{
    {"quoteCount", QT_TR_NOOP("Quotes: %1")},
    {"invoiceCountForNumber", QT_TR_NOOP("Invoices: %1")},
    {"invoiceCount", QT_TR_NOOP("Sent: %1")},
    {"totalAmount", QT_TR_NOOP("Total: %1")},
    {"paidAmount", QT_TR_NOOP("Paid: %1")},
    {"dueAmount", QT_TR_NOOP("Due: %1")},
}};

} // namespace

ListFiguresBar::ListFiguresBar(Size size, QWidget *parent)
    : BottomBar(size, parent)
    , m_format(std::make_unique<ValueFormatter>(userLocaleName(), QString()))
{
    for (size_t i = 0; i < kFigures.size(); ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(kFigures[i].name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont font = label->font();
        // Each figure is drawn at 0.9 of the label's default point size.
        font.setPointSizeF(font.pointSizeF() * 0.9);
        label->setFont(font);
        row()->addWidget(label);
        // After the third label ("Sent"), a stretch pushes the three amounts to the far end of the
        // row.
        if (i == 2)
            row()->addStretch(1);
        m_labels[i] = label;
    }
    // Gives every label its text straight away, from a default-built ListFigures.
    setFigures({});
}

ListFiguresBar::~ListFiguresBar() = default;

void ListFiguresBar::setFigures(const ListFigures &figures)
{
    const std::array<QString, 6> values{
        QString::number(figures.quoteCount),
        QString::number(figures.invoiceCountForNumber),
        QString::number(figures.invoiceCount),
        m_format->stringFromNumber(figures.totalAmount),
        m_format->stringFromNumber(figures.paidAmount),
        m_format->stringFromNumber(figures.dueAmount),
    };
    for (size_t i = 0; i < values.size(); ++i) {
        // The caption's %1 takes the value; for example, "Quotes: %1" with 3 becomes "Quotes: 3".
        const QString text = localizedString(kFigures[i].caption).arg(values[i]);
        m_labels[i]->setText(text);
        m_labels[i]->setAccessibleName(text);
    }
}

QLabel *ListFiguresBar::label(const QString &figureName) const
{
    for (size_t i = 0; i < kFigures.size(); ++i)
        if (figureName == QLatin1String(kFigures[i].name))
            return m_labels[i];
    // Returns null for a name that is not in kFigures.
    return nullptr;
}

} // namespace keft
