/*
 * Turns document records, variant numbers and settings into what views display: stamp image names,
 * editability flags, a colour and a parenthesised amount. Kinds and statuses of records are read
 * through int32Attribute, and variant numbers through int32Value. Both stamp-name functions share
 * stampIndex, so the list stamp and the large stamp agree.
 */
#include "app/transformers/valuetransformers.h"

#include "records/settings/userdefaults.h"
#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"
#include "records/store/record.h"
#include "render/html/valueformatter.h"

#include <QPalette>

#include <cmath>
#include <limits>

namespace keft {

namespace {

// The number's value as a signed 32-bit integer: fractions cut off, wider integers wrapped as C's int cast does.
qint32 int32Value(const QVariant &number)
{
    const int type = number.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double value = std::trunc(number.toDouble());
        // For example, 3.9 truncates to 3 and passes; 1e19 and NaN fail the test (any comparison
        // with NaN is false) and give 0.
        if (!(std::abs(value) < 9.2e18)) // NaN and what no 64-bit integer holds
            return 0;
        // Going through 64 bits first makes 4294967297.0 become 4294967297, which then wraps to 1.
        return qint32(qint64(value));
    }
    // Every other type goes through toLongLong, and values wider than 32 bits wrap the same way.
    return qint32(number.toLongLong());
}

qint32 int32Attribute(const Record &record, const QString &name)
{
    return qint32(record.integer(name));
}

} // namespace

int stampIndex(qint32 kind, qint32 status)
{
    if (isQuote(DocumentKind(kind)))
        return 5;
    return isKnownStatus(DocumentStatus(status)) ? status : 0;
}

int stampIndex(const Record &document)
{
    return stampIndex(int32Attribute(document, attr::kind), int32Attribute(document, attr::status));
}

QString entityToImageTableTransformer(const Record *document)
{
    return document ? QStringLiteral("StampM%1").arg(stampIndex(*document)) : QString();
}

QString entityToImageTransformer(const QList<Record *> &selection)
{
    // A null first pointer is treated like an empty selection; only the first element is read.
    return selection.isEmpty() || !selection.first() ? QString()
                                                     : QStringLiteral("Stamp%1").arg(stampIndex(*selection.first()));
}

bool invoiceSentToBoolTransformer(const Record *document)
{
    if (!document)
        return false;
    // True means editable: a quote, or a document whose status isSent rejects.
    return isQuote(DocumentKind(int32Attribute(*document, attr::kind)))
           || !isSent(DocumentStatus(int32Attribute(*document, attr::status)));
}

bool intToDateBoolTransformer(const QVariant &number)
{
    // The number is truncated before the comparison, so 2.7 is compared as 2.
    return DocumentStatus(int32Value(number)) < DocumentStatus::Paid;
}

bool intToAmountBoolTransformer(const QVariant &number)
{
    return DocumentStatus(int32Value(number)) < DocumentStatus::PartlyPaid;
}

QColor taxAmountColorTransformer(const UserDefaults &defaults, const QPalette &palette)
{
    return defaults.value(setting::showSingleTaxAmounts) ? palette.color(QPalette::WindowText)
                                                                     : palette.color(QPalette::PlaceholderText);
}

QString numberToSubAmountStringTransformer(const QVariant &number, const UserDefaults &defaults,
                                           const ValueFormatter &format)
{
    if (!defaults.value(setting::showItemSubAmount) || !number.isValid())
        return {};
    return QLatin1Char('(') + format.stringFromNumber(number.toDouble()) + QLatin1Char(')');
}

} // namespace keft
