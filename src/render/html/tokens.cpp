/*
 * Derives the lists of known tokens from the page and row step tables themselves, and answers
 * membership against both lists.
 */
#include "render/html/tokens.h"

#include "render/html/documentpage.h"
#include "render/html/itemrow.h"

namespace keft {

namespace {

template <typename Context>
QStringList tokensOf(std::span<const SubstitutionStep<Context>> steps)
{
    QStringList tokens;
    for (const SubstitutionStep<Context> &step : steps)
        tokens.append(step.token);
    return tokens;
}

} // namespace

QStringList pageStepTokens()
{
    return tokensOf(documentPageSteps());
}

QStringList rowStepTokens()
{
    return tokensOf(itemRowSteps(RowStepOrder::Document));
}

bool isKnownToken(QStringView token)
{
    // Each list is built once, on the first call, and then reused; the language makes that first
    // initialization thread-safe.
    static const QStringList page = pageStepTokens();
    static const QStringList rows = rowStepTokens();
    return page.contains(token) || rows.contains(token);
}

} // namespace keft
