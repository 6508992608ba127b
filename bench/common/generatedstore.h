#pragma once

#include "records/store/schema.h"

#include <QString>

namespace keft::bench {

// A store of `documents` documents with `itemsPerDocument` items each, filled with realistic values, made once
// and kept in the temporary folder for later runs. Returns its path.
QString generatedStore(int documents, int itemsPerDocument);

// "SELECT Z_PK, <the list attributes> FROM <entity>": the rows and columns a list of the entity needs.
QString selectListColumns(const EntityDef &entity);

} // namespace keft::bench
