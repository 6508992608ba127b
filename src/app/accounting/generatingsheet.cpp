#include "app/accounting/generatingsheet.h"

#include "records/helpers/localizedstring.h"

#include <QLabel>
#include <QPainter>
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
    QPalette light = label->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(light);
}

void GeneratingSheet::paintEvent(QPaintEvent *event)
{
    // Black at half opacity over the sheet's own background, drawn here: a desktop without a compositor shows
    // no translucent windows.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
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
