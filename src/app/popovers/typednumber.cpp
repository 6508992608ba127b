/*
 * Parses and formats the numbers of the popover fields, and reports a bad one through a hint
 * label.
 */
#include "app/popovers/typednumber.h"

#include "records/helpers/localizedstring.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace keft {

std::optional<double> parseTypedNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString displayNumber(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

std::optional<float> readNumberField(QLineEdit *field, QLabel *hint, const QString &label)
{
    const std::optional<double> value = parseTypedNumber(field->text());
    if (value)
        return float(*value);
    hint->setText(localizedString("“%1” is not a number; the %2 stays as it was.").arg(field->text(), label));
    hint->show();
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return std::nullopt;
}

} // namespace keft
