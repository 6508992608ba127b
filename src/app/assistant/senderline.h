#pragma once

#include <QString>

namespace keft {

// The sender line above the address in a window envelope, made from the company's name and its contact: the name
// and the contact's first two lines, which are its postal address as a contact is written ("Anna GmbH ·
// Hauptstraße 1 · 10115 Berlin"). Empty lines count for nothing; nothing given makes "".
QString composedSenderLine(const QString &company, const QString &contact);

} // namespace keft
