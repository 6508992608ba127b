#pragma once

#include "records/services/log.h"

#include <QStringList>

namespace keft {

// Keeps the logged lines for the test to read.
class MemoryLog final : public Log
{
public:
    void line(const QString &text) override { lines.append(text); }
    QStringList lines;
};

} // namespace keft
