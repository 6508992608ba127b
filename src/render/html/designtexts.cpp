/*
 * Reads a design record's page, row and CSS texts, keeping an unset attribute apart from an empty
 * one, and supplies the localized text shown for a broken design.
 */
#include "render/html/designtexts.h"
#include "records/helpers/localizedstring.h"

#include "records/store/record.h"


namespace keft {

namespace {

std::optional<QString> textOf(const Record &design, const QString &attribute)
{
    // Unset gives nullopt; a set but empty text is kept as a value.
    if (!design.isSet(attribute))
        return std::nullopt;
    return design.text(attribute);
}

} // namespace

DesignTexts DesignTexts::of(const Record *design)
{
    if (!design)
        return {};
    return {textOf(*design, attr::invoice), textOf(*design, attr::item), textOf(*design, attr::css)};
}

QString brokenDesignText()
{
    return localizedString("FAIL! YOUR SELECTED DESIGN IS EITHER BROKEN, CORRUPTED, OR DAMAGED! YOU NEED TO FIX THIS!");
}

} // namespace keft
