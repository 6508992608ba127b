#pragma once

#include "render/sample/previewitems.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace keft {

class Clock;
class Record;
class UserDefaults;

// The made-up invoice of the design preview: a design rendered through the document builder's steps and value
// formats, with fixed sample values, the sample items and the settings, always in the normal mode. Nothing is
// kept between calls; the sample items are read again at every build.
class SampleDocument
{
public:
    SampleDocument(const UserDefaults &settings, const Clock &clock, QString localeName, QString workingFolder,
                   QString previewItemsPath = QString::fromUtf16(previewItemsResource));

    // The sample page through `design`, or the failure text when its page or CSS text has no value.
    QString invoiceHTMLString(const Record *design) const;
    // The sample rows, or the failure text when the design's row text has no value.
    QString itemsList(const Record *design) const;
    QList<QVariantMap> previewItems() const;
    // The number the next invoice would get; the counter is not changed.
    QString invoiceNumberString() const;

private:
    QString invoiceNumberOn(const QDateTime &now) const;

    const UserDefaults &m_settings;
    const Clock &m_clock;
    QString m_localeName;
    QString m_workingFolder;
    QString m_previewItemsPath;
};

} // namespace keft
