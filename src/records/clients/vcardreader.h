#pragma once

#include "records/clients/contact.h"

#include <QByteArray>
#include <QList>

namespace keft {

// Reads the cards of one vCard file (versions 3.0 and 4.0, and 2.1's quoted-printable values): N gives first and
// last name, ORG the organization, EMAIL the addresses with their work label, the preferred ADR (PREF or TYPE=pref,
// else the first) the address with its country code (the CC parameter, or Apple's grouped X-ABADR). Folded lines
// are joined; every other property is skipped. The input comes from outside: it is read in one linear pass with
// no recursion, and anything malformed makes that card unreadable rather than failing the file.
QList<Contact> readVCards(const QByteArray &bytes);

} // namespace keft
