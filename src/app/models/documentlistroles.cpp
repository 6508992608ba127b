/*
 * Turns a document record into the value the document list shows for each role, joining the parts
 * that are present with a middle dot. The accessible text reuses the three display roles by
 * calling this function recursively, then adds the stamp's word.
 */
#include "app/models/documentlistroles.h"

#include "app/transformers/valuetransformers.h"
#include "app/views/listroles.h"
#include "app/views/stampimage.h"
#include "records/store/record.h"
#include "render/html/valueformatter.h"

#include <QLocale>
#include <QStringList>

namespace keft {

namespace {

const QString kSeparator = QStringLiteral(" · ");

// Each part is trimmed and blank parts are dropped. For example, {"", " 12 "} gives "12", while
// {"12", "Repair"} gives "12 · Repair". When no part is present, the result is an empty string.
QString joined(const QStringList &parts)
{
    QStringList present;
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty())
            present << part.trimmed();
    return present.join(kSeparator);
}

} // namespace

QVariant documentListRoleData(const Record &document, int role, const ValueFormatter &format)
{
    switch (role) {
    case listrole::Stamp:
        return entityToImageTableTransformer(&document);
    case listrole::Title:
        return document.text(attr::customerName);
    case listrole::Subtitle1:
        return joined({document.text(attr::number), document.text(attr::title)});
    case listrole::Subtitle2: {
        const QDateTime date = document.date(attr::date);
        // An invalid date leaves the day empty, so joined drops it. The conversion to local time
        // first means a stored timestamp near midnight shows the user's own day.
        const QString day = date.isValid() ? QLocale().toString(date.toLocalTime().date(), QLocale::ShortFormat)
                                           : QString();
        // A missing currency leaves a trailing space here, which joined trims off.
        const QString amount = format.stringFromNumber(document.real(attr::amount)) + QLatin1Char(' ')
                               + document.text(attr::currency);
        return joined({day, amount});
    }
    case Qt::AccessibleTextRole: // what a screen reader says for the row, the stamp's word included
        return joined({documentListRoleData(document, listrole::Title, format).toString(),
                       documentListRoleData(document, listrole::Subtitle1, format).toString(),
                       documentListRoleData(document, listrole::Subtitle2, format).toString(),
                       stampWord(stampIndex(document))});
    }
    return {};
}

} // namespace keft
