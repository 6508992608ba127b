// A second `keft keft://action?...` started while Keft runs, until the running Keft has handled the link (its log
// line, which the host "action" writes a tenth of a second after handling).
#include "common/benchutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

int main(int argc, char **argv)
{
    using namespace keft;
    QCoreApplication app(argc, argv);
    if (!bench::wanted("url.second_start_to_handled"))
        return 0;
    // The program one folder above the benchmark's own.
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../keft"));
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Home and XDG folders point into the temporary folder, so both instances share fresh settings
    // and their own socket; the offscreen platform needs no display.
    for (const char *name : {"HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QLatin1String(name), dir.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(program);
    QElapsedTimer wait;
    wait.start();
    // Polls every 20 ms, for at most 60 seconds, for the first instance's socket file; after that
    // the runs start whether it appeared or not.
    while (!QFile::exists(dir.filePath(QStringLiteral("com.zembrova.Keft.socket"))) && wait.elapsed() < 60000)
        QThread::msleep(20);
    QThread::msleep(1000); // let the start-up's own delayed steps pass

    std::vector<double> times;
    for (int run = 0; run < 10; ++run) {
        // Each run's link carries its own key, so the marker, e.g. "aKey: run3,", matches only the
        // log line for this run.
        const QByteArray marker = "aKey: run" + QByteArray::number(run) + ",";
        QByteArray output;
        QElapsedTimer timer;
        timer.start();
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(program, {QStringLiteral("keft://action?key=run%1&kind=paid").arg(run)});
        // Collects the first instance's merged output in 5 ms waits until the marker appears or 20
        // seconds pass; output starts empty each run, so earlier lines never match.
        while (!output.contains(marker) && timer.elapsed() < 20000) {
            first.waitForReadyRead(5);
            output += first.readAll();
        }
        if (!output.contains(marker)) {
            std::fprintf(stderr, "bench_url: the running Keft did not handle the link\n");
            first.kill();
            return 1;
        }
        // The timing stops once the line is seen, before the second process is waited for.
        times.push_back(timer.nsecsElapsed() / 1e6);
        second.waitForFinished();
    }
    first.kill();
    first.waitForFinished();
    std::sort(times.begin(), times.end());
    // The upper middle of ten sorted times, index 5.
    bench::report("url.second_start_to_handled.ms", times[times.size() / 2], "ms");
    return 0;
}
