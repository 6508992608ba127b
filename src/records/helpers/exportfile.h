#pragma once

#include "records/helpers/privatefiles.h"

#include <QByteArray>
#include <QString>

namespace keft {

// Writes a file the user exports (a document file, an XML list, a dump, a design) or another program is handed
// (the accounting import's PDFs) in one atomic step, of the mode `mode` asks for: no program ever sees it half
// written.
//
// How durable the step is depends on what it replaces. A new file is a copy of records the store still holds, so
// it is linked into place without waiting for the disk: a power cut in the next seconds can lose the copy, never
// the records. A file that is already there may be the user's only copy of what it holds, so replacing it waits
// until the new content is on the disk (writeFileAtomically).
bool writeExportFile(const QString &path, const QByteArray &bytes, FileMode mode, QString *error);

} // namespace keft
