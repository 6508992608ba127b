#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace keft::bench {

// Whether the figure was asked for (./dev bench NAME…); everything runs when nothing was named.
inline bool wanted(const char *figure)
{
    const QStringList only = qEnvironmentVariable("KEFT_BENCH_ONLY").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (only.isEmpty())
        return true;
    const QString name = QString::fromLatin1(figure);
    return std::any_of(only.begin(), only.end(), [&](const QString &w) { return name.startsWith(w); });
}

inline void report(const char *figure, double value, const char *unit)
{
    std::printf("bench: %s = %.3f %s\n", figure, value, unit);
    std::fflush(stdout);
}

// The best of `runs` timings of `work`, in milliseconds: the least disturbed by the rest of the machine.
inline double bestMs(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Resident memory of this process, in megabytes.
inline double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

} // namespace keft::bench
