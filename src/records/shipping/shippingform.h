#pragma once

#include <QString>

namespace keft {

class Record;

// The fields of the shipping popover. They show the current document's shipping charge; the note exists only for
// the catalogue entry.
struct ShippingForm
{
    bool enabled = false;
    QString title;
    QString subtitle;
    bool hasSubtitle = false;
    float amount = 0.0f;
    bool tax1 = false;
    bool tax2 = false;
    bool tax3 = false;
    QString note;

    static ShippingForm fromDocument(const Record &document);
    void writeTo(Record &document) const;
};

} // namespace keft
