#pragma once

#include "records/settings/settingkeys.h"

#include <QVariantMap>

#include <vector>

namespace keft {

class UserDefaults;

// A settings change that runs once per installation: `values` are written unless `doneKey` is YES, and then
// `doneKey` becomes YES, so a later change by the user is kept.
struct OneTimeUpdate
{
    Setting<bool> doneKey;
    QVariantMap values;
};

// The updates of earlier versions, in the order they run: items by creation time, the discount before taxes,
// and the e-invoice defaults of the supplier.
const std::vector<OneTimeUpdate> &oneTimeUpdates();

void applyOneTimeUpdates(UserDefaults &defaults, const std::vector<OneTimeUpdate> &updates = oneTimeUpdates());

} // namespace keft
