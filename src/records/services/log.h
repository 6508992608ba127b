#pragma once

#include <QString>

namespace keft {

// Plain text lines for the system log (stderr, collected by the journal).
class Log
{
public:
    virtual ~Log() = default;
    virtual void line(const QString &text) = 0;
};

class StderrLog final : public Log
{
public:
    void line(const QString &text) override;
};

} // namespace keft
