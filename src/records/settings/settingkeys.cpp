/*
 * Maps a tax number to its setting through fixed tables of pointers to the inline constants
 * declared in the header; the number is checked only by Q_ASSERT, so callers must keep it in
 * range.
 */
#include "records/settings/settingkeys.h"

#include <QtGlobal>

namespace keft::setting {

const Setting<bool> &taxEnabled(int n)
{
    static constexpr const Setting<bool> *taxes[] = {&tax1Enabled, &tax2Enabled, &tax3Enabled};
    Q_ASSERT(n >= 1 && n <= 3);
    return *taxes[n - 1];
}

const Setting<QString> &taxTitle(int n)
{
    static constexpr const Setting<QString> *taxes[] = {&tax1Title, &tax2Title, &tax3Title};
    Q_ASSERT(n >= 1 && n <= 3);
    return *taxes[n - 1];
}

const Setting<double> &taxRate(int n)
{
    static constexpr const Setting<double> *taxes[] = {&tax1Rate, &tax2Rate, &tax3Rate};
    Q_ASSERT(n >= 1 && n <= 3);
    return *taxes[n - 1];
}

const Setting<bool> &taxIsCompound(int n)
{
    // Only taxes 2 and 3 have a compound flag, so the index is n minus 2: taxIsCompound(3) reads
    // taxes[1], which is tax3IsCompound.
    static constexpr const Setting<bool> *taxes[] = {&tax2IsCompound, &tax3IsCompound};
    Q_ASSERT(n >= 2 && n <= 3);
    return *taxes[n - 2];
}

} // namespace keft::setting
