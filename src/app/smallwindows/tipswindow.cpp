/*
 * Builds the tips window: a bold title, one word-wrapped bulleted label for each tip, and a Close
 * button that closes the window.
 */
#include "app/smallwindows/tipswindow.h"

#include "app/smallwindows/smallwindow.h"
#include "records/helpers/localizedstring.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keft {

namespace {

// Marked for translation only; each tip is translated when its label is made. Adding an entry here
// adds a label.
const char *const kTips[] = {
    QT_TR_NOOP("Duplicate an invoice with Ctrl+D to start the next one from it."),
    QT_TR_NOOP("Convert an accepted quote into an invoice: its items come along."),
    QT_TR_NOOP("Templates keep recurring invoices ready: apply one and only the date changes."),
    QT_TR_NOOP("The filter narrows the list to open, overdue or paid invoices; the totals below follow it."),
    QT_TR_NOOP("Save your items in the catalogue to add them again with a double click."),
};

} // namespace

TipsWindow::TipsWindow(QWidget *mainWindow)
{
    makeSmallWindow(*this, mainWindow, QStringLiteral("doYouKnowWindow"), localizedString("Did you know?"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    auto *title = new QLabel(localizedString("Did you know?"), this);
    QFont big = title->font();
    // The title is 1.4 times the default point size.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    for (const char *tip : kTips) {
        auto *label = new QLabel(QStringLiteral("•  ") + localizedString(tip), this);
        label->setWordWrap(true);
        // With word wrap on, the minimum width keeps the labels from being laid out as tall,
        // narrow columns.
        label->setMinimumWidth(380);
        layout->addWidget(label);
    }
    auto *close = new QPushButton(localizedString("Close"), this);
    close->setObjectName(QStringLiteral("closeTips"));
    close->setAccessibleName(close->text());
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignRight);
}

} // namespace keft
