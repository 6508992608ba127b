/*
 * Lists the settings updates of earlier versions and applies them in list order, each at most once
 * per settings store, guarded by its own done key.
 */
#include "app/startup/onetimeupdates.h"

#include "records/settings/userdefaults.h"

namespace keft {

const std::vector<OneTimeUpdate> &oneTimeUpdates()
{
    // Built on the first call and kept for the rest of the process; the order here is the order in
    // which applyOneTimeUpdates writes them.
    static const std::vector<OneTimeUpdate> updates{
        {setting::update13, {{setting::itemSortOrder.key(), 1}}},
        {setting::update21, {{setting::beforeTaxesBool.key(), true}}},
        {setting::updatePelvo04,
         {{setting::prefsSupplierTaxSchemeBool.key(), true},
          {setting::prefsEvoiceDefaultCurrencyCodeBool.key(), true},
          {setting::prefsSupplierCountryCodeBool.key(), true},
          {setting::beforeTaxesBool.key(), true},
          {setting::prefsSupplierTaxScheme.key(), QStringLiteral("VAT")},
          {setting::prefsSupplierCurrency.key(), QStringLiteral("EUR")}}},
    };
    return updates;
}

void applyOneTimeUpdates(UserDefaults &defaults, const std::vector<OneTimeUpdate> &updates)
{
    for (const OneTimeUpdate &update : updates) {
        // A finished update is skipped whole.
        if (defaults.value(update.doneKey))
            continue;
        defaults.merge(update.values);
        // The values are merged before the done mark is written, so a run that ends between the
        // two merges them again at the next start instead of skipping them.
        defaults.set(update.doneKey, true);
    }
}

} // namespace keft
