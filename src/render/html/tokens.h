#pragma once

#include <QStringList>
#include <QStringView>

namespace keft {

// The tokens of a document's page steps (59) and row steps (35; the single gross amount's token once per tax),
// in the order they are replaced. Taken from the builder's own step tables, so they cannot drift from it.
QStringList pageStepTokens();
QStringList rowStepTokens();

// A token some step replaces. A design's row text passes through the row steps and then the page steps, so
// both count there.
bool isKnownToken(QStringView token);

} // namespace keft
