#pragma once

#include <QPageLayout>

namespace keft {

// The print settings every print of the run starts from (the platform's shared print settings): the default
// printer's paper, A4 when no printer is set up, portrait, no margins of their own.
QPageLayout initialPrintSettings();

} // namespace keft
