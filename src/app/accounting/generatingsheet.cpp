#include "app/accounting/generatingsheet.h"

#include "records/helpers/localizedstring.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace keft {

GeneratingSheet::GeneratingSheet(QWidget *parent)
    : QDialog(parent)
    , m_spinner(new QProgressBar)
{
    setObjectName(QStringLiteral("ledvarGeneratingSheet"));
    setWindowTitle(localizedString("Ledvar Import"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(localizedString("Generating the invoices for Ledvar…"));
    label->setObjectName(QStringLiteral("ledvarGeneratingLabel"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    m_spinner->setObjectName(QStringLiteral("ledvarGeneratingProgressIndicator"));
    m_spinner->setAccessibleName(label->text());
    m_spinner->setTextVisible(false);
    m_spinner->setRange(0, 1);
    layout->addWidget(m_spinner);
    setMinimumWidth(320);
    // Black at half opacity, as the import's sheet has always looked; the text stays readable on it.
    setStyleSheet(QStringLiteral("QDialog#ledvarGeneratingSheet { background: rgba(0, 0, 0, 128); }"
                                 "QLabel { color: white; }"));
}

void GeneratingSheet::startAnimation()
{
    // A bar without a range is the style's busy indicator.
    m_spinner->setRange(0, 0);
}

void GeneratingSheet::stopAnimation()
{
    m_spinner->setRange(0, 1);
    m_spinner->setValue(0);
}

} // namespace keft
