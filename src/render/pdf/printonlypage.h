#pragma once

#include <QString>

namespace keft {

// The page as the engine loads it for printing. A document page is never shown on screen, yet the engine lays it
// out for the screen again and again while it parses, and a long table costs more each time; so a page is hidden
// from the screen medium and laid out once, for print. Hiding also stops the engine from fetching what only a
// rendered element asks for (background images, web fonts), and a print does not wait for those: a page that
// names such resources, or whose head could not take the rule without changing its parsing, is left as it is.
QString printOnlyPage(const QString &html);

} // namespace keft
