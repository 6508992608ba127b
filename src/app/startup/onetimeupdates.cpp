#include "app/startup/onetimeupdates.h"

#include "records/settings/userdefaults.h"

namespace keft {

const std::vector<OneTimeUpdate> &oneTimeUpdates()
{
    static const std::vector<OneTimeUpdate> updates{
        {QStringLiteral("update_1.3"), {{QStringLiteral("itemSortOrder"), 1}}},
        {QStringLiteral("update_2.1"), {{QStringLiteral("beforeTaxesBool"), true}}},
        {QStringLiteral("update_Pelvo_0.4"),
         {{QStringLiteral("prefsSupplierTaxSchemeBool"), true},
          {QStringLiteral("prefsEvoiceDefaultCurrencyCodeBool"), true},
          {QStringLiteral("prefsSupplierCountryCodeBool"), true},
          {QStringLiteral("beforeTaxesBool"), true},
          {QStringLiteral("prefsSupplierTaxScheme"), QStringLiteral("VAT")},
          {QStringLiteral("prefsSupplierCurrency"), QStringLiteral("EUR")}}},
    };
    return updates;
}

void applyOneTimeUpdates(UserDefaults &defaults, const std::vector<OneTimeUpdate> &updates)
{
    for (const OneTimeUpdate &update : updates) {
        if (defaults.boolean(update.doneKey))
            continue;
        defaults.merge(update.values);
        defaults.setValue(update.doneKey, true);
    }
}

} // namespace keft
