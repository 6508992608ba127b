/*
 * Writes each log line to standard error as UTF-8, ending it with a newline.
 */
#include "records/services/log.h"

#include <cstdio>

namespace keft {

void StderrLog::line(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
}

} // namespace keft
