/*
 * Kills a helper process before each file step of every store-replacing operation and at random
 * instants, then checks what a fresh start finds. initTestCase writes the old store, the new store
 * and an invoice backup once. For each cycle, prepareHome rebuilds the home from them, and
 * runOperation starts the helper, which reports "begin" and "steps N" on its output and reads the
 * kill step from its environment. whatAStartFinds then reduces a start to a summary string. An
 * unkilled run supplies the step count, the duration and the new summary. Every killed run must
 * reproduce the old or the new summary exactly.
 */
#include "killed/storerun.h"

#include "records/backup/databasefiles.h"
#include "records/backup/recordfiles.h"
#include "records/store/objectcontext.h"
#include "records/store/storefile.h"
#include "records/storelocation/storepaths.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace keft;

namespace {

// What a start finds: where the store is, what it holds and whether it opened without a word.
QString whatAStartFinds(const QString &home)
{
    // Declared outside the inner scope because the store path is still needed for verify after the
    // run is gone.
    QString found;
    QString storeFile;
    {
        test::StoreRun run(home);
        ObjectContext *context = run.controller.managedObjectContext();
        storeFile = run.controller.storeURL();
        // No context means the start could not open a store. The summary is then just "no store",
        // with no verification.
        if (!context)
            return QStringLiteral("no store");
        QStringList numbers;
        const QList<Record *> invoices = context->fetchAll(QStringLiteral("Invoice"));
        for (Record *invoice : invoices)
            numbers << invoice->text(QStringLiteral("number"));
        // Sorted so the hash depends on which numbers exist, not on the order they were fetched.
        numbers.sort();
        // The first 8 hex digits of the MD5 of the joined numbers stand for the whole set. Two
        // stores with equal counts but different invoices therefore still give different
        // summaries.
        found = QStringLiteral("%1: %2 invoices, %3 items, %4")
                    .arg(QDir(home).relativeFilePath(storeFile))
                    .arg(invoices.size())
                    .arg(context->fetchAll(QStringLiteral("Item")).size())
                    .arg(QString::fromLatin1(
                        QCryptographicHash::hash(numbers.join(QLatin1Char(' ')).toUtf8(), QCryptographicHash::Md5)
                            .toHex()
                            .left(8)));
        // Any alert changes the summary, so a start that speaks is counted as neither old nor new.
        for (const Alert &alert : run.alerts.shown())
            found += QStringLiteral(" [alert: %1 %2]").arg(alert.title, alert.message);
    }
    QString error;
    // A verification error is appended, so a damaged file never equals a clean summary.
    if (!StoreFile::verify(storeFile, &error))
        found += QStringLiteral(" [%1]").arg(error);
    return found;
}

// Creates the parent folder and removes the old target first, because QFile::copy does not
// overwrite an existing file.
void copyInto(const QString &source, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QVERIFY2(QFile::copy(source, target), qPrintable(target));
}

// Documents with their lines, numbered "<prefix>-<n>".
void writeStore(const QString &file, const QString &prefix, int documents, int linesEach)
{
    QString error;
    {
        const QString scratch = file + QStringLiteral(".scratch"); // left to the temporary folder
        // Records are built in a scratch context, and only the saved result is written to `file`
        // through writeStoreCopy.
        auto context = ObjectContext::open(scratch, &error);
        QVERIFY2(context, qPrintable(error));
        for (int d = 1; d <= documents; ++d) {
            Record *invoice = context->insert(QStringLiteral("Invoice"));
            invoice->setValue(QStringLiteral("number"), QStringLiteral("%1-%2").arg(prefix).arg(d));
            invoice->setValue(QStringLiteral("kind"), 1);
            for (int l = 1; l <= linesEach; ++l) {
                Record *line = context->insert(QStringLiteral("Item"));
                line->setValue(QStringLiteral("title"), QStringLiteral("line %1 of %2-%3").arg(l).arg(prefix).arg(d));
                line->setValue(QStringLiteral("unitCount"), l);
                invoice->addToSet(QStringLiteral("items"), line);
            }
        }
        QVERIFY2(context->save(&error), qPrintable(error));
        QVERIFY2(writeStoreCopy(*context, file, FileMode::Private, &error), qPrintable(error));
    }
}

// `steps` comes from the helper's "steps N" line, and `nanoseconds` counts from its "begin" line
// to its exit.
struct Outcome
{
    bool ended = false; // the operation ran to its end
    int steps = 0;
    qint64 nanoseconds = 0;
};

} // namespace

// A kill at any instant of an operation that replaces the live store: the next start opens the old or the new
// data, whole, and says nothing. The helper program runs each operation through the application's code on a real
// store and is killed before each of its file steps (a file created, renamed, linked or deleted) and at random
// instants; each time a fresh start, with its recovery, opens what it left.
class KilledStoreOperationsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

    QString oldStore() const { return m_data.filePath(QStringLiteral("old.zdat")); }
    QString newStore() const { return m_data.filePath(QStringLiteral("new.zdat")); }
    QString newInvoices() const { return m_data.filePath(QStringLiteral("new.keftinvoices")); }

    // A home with the old data as its live store and the new data where the operation takes it from; returns
    // the file the operation is given.
    QString prepareHome(const QString &home, const QString &operation)
    {
        // Cleared completely so nothing from the previous cycle's kill survives into the next.
        QDir(home).removeRecursively();
        const QString store = QDir(storepaths::applicationFilesFolder(home)).filePath(storepaths::kStoreFileName);
        copyInto(oldStore(), store);
        QDir().mkpath(test::movedStoreFolder(home));
        // The free-edition import reads the new store and a settings plist from the free edition's
        // own locations, so no chosen file is returned.
        if (operation == QLatin1String("free-edition import")) {
            copyInto(newStore(), storepaths::freeEditionStoreFile(home));
            QFile settings(storepaths::freeEditionSettingsFile(home));
            QDir().mkpath(QFileInfo(settings).absolutePath());
            settings.open(QIODevice::WriteOnly);
            settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                           "<key>prefsCompany</key><string>Free Ltd</string></dict></plist>");
            return {};
        }
        if (operation == QLatin1String("store move"))
            return {};
        // The invoice restore takes the invoice backup as chosen.keftinvoices. The complete
        // restore takes the new store as chosen.keft2db, and any other operation takes it as
        // chosen.sqlite.
        const bool invoices = operation == QLatin1String("invoice restore");
        const QString chosen = QDir(home).filePath(
            invoices ? QStringLiteral("chosen.keftinvoices")
                     : QStringLiteral("chosen.")
                           + QLatin1String(operation == QLatin1String("complete restore") ? "keft2db" : "sqlite"));
        copyInto(invoices ? newInvoices() : newStore(), chosen);
        return chosen;
    }

    // Runs the operation; kills it before file step `killAtStep`, or `killAfterNs` after it began (negative: no
    // kill).
    static Outcome runOperation(const QString &operation, const QString &home, const QString &chosen, int killAtStep,
                                qint64 killAfterNs)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Passes the step to die before. The unkilled run and the timed kills pass 0, and step
        // kills start at 1.
        environment.insert(QStringLiteral("KEFT_KILL_AT_FILE_STEP"), QString::number(killAtStep));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(KEFT_STORE_OPERATION), {operation, home, chosen});
        Outcome outcome;
        QByteArray output;
        // The timer starts only after "begin", so kill instants count from the operation's start
        // rather than from process startup. Each read waits up to 30 s.
        while (!output.contains("begin\n") && child.waitForReadyRead(30000))
            output += child.readAllStandardOutput();
        QElapsedTimer timer;
        timer.start();
        if (killAfterNs >= 0 && output.contains("begin\n")) {
            while (timer.nsecsElapsed() < killAfterNs && child.state() == QProcess::Running)
                QThread::usleep(qMin<qint64>(200, (killAfterNs - timer.nsecsElapsed()) / 1000 + 1));
            child.kill();
        }
        child.waitForFinished(60000);
        outcome.nanoseconds = timer.nsecsElapsed();
        output += child.readAllStandardOutput();
        // Only a normal exit with code 0 counts as the operation having run to its end.
        outcome.ended = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        const qsizetype at = output.indexOf("steps ");
        if (at >= 0)
            outcome.steps = output.mid(at + 6).trimmed().toInt();
        return outcome;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        // Old data: 100 invoices of 3 lines each. New data: 60 invoices of 2 lines, so the two
        // summaries differ.
        writeStore(oldStore(), QStringLiteral("old"), 100, 3);
        writeStore(newStore(), QStringLiteral("new"), 60, 2);
        QString error;
        auto context = ObjectContext::open(newStore(), &error);
        QVERIFY2(context, qPrintable(error));
        // The invoice backup holds the new store's invoices, so an invoice restore also aims at
        // the new data.
        QVERIFY(writeFileAtomically(newInvoices(), recordBackupBytes(context->fetchAll(QStringLiteral("Invoice"))),
                                    FileMode::UsersChoice, &error));
        context.reset();
        // KEFT_STORE_OPERATION names the helper program; without it no cycle could run.
        QVERIFY(QFile::exists(KEFT_STORE_OPERATION));
    }

    void aKillLeavesTheOldOrTheNewData_data()
    {
        QTest::addColumn<QString>("operation");
        for (const QString &operation : test::kStoreOperations)
            QTest::newRow(qPrintable(operation)) << operation;
    }
    void aKillLeavesTheOldOrTheNewData()
    {
        QFETCH(QString, operation);
        const int randomKills = qEnvironmentVariableIsSet("KEFT_RANDOM_KILLS")
                                    ? qEnvironmentVariableIntValue("KEFT_RANDOM_KILLS")
                                    : 30;
        // The seed is printed below, so a failing set of random instants can be repeated by
        // setting KEFT_KILL_SEED.
        const quint32 seed = qEnvironmentVariableIsSet("KEFT_KILL_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("KEFT_KILL_SEED"))
                                 : QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        QTemporaryDir scratch;
        const QString home = scratch.filePath(QStringLiteral("home"));

        // The first preparation exists only to take the old summary. The home is prepared again so
        // the unkilled operation starts from a home the baseline start never touched.
        QString chosen = prepareHome(home, operation);
        const QString old = whatAStartFinds(home);
        chosen = prepareHome(home, operation);
        // Step 0 with no timed kill runs the operation to its end, giving the step count, the
        // duration and the new summary.
        const Outcome whole = runOperation(operation, home, chosen, 0, -1);
        QVERIFY2(whole.ended, qPrintable(operation));
        const QString renewed = whatAStartFinds(home);
        // If the operation changed nothing a start can see, old and new could not be told apart.
        QVERIFY2(renewed != old, qPrintable(renewed));

        int oldFound = 0, newFound = 0;
        QStringList others;
        // One cycle: rebuild the home, run with the given kill, start, and classify the summary as
        // old, new or anything else.
        auto cycle = [&](int killAtStep, qint64 killAfterNs, const QString &instant) {
            const QString file = prepareHome(home, operation);
            runOperation(operation, home, file, killAtStep, killAfterNs);
            const QString found = whatAStartFinds(home);
            if (found == old)
                ++oldFound;
            else if (found == renewed)
                ++newFound;
            else
                others << instant + QStringLiteral(": ") + found;
        };
        for (int step = 1; step <= whole.steps; ++step)
            cycle(step, -1, QStringLiteral("before file step %1").arg(step));
        for (int i = 0; i < randomKills; ++i) {
            // Instants are drawn from 0 up to 1.1 × the unkilled duration, so some fall just after
            // the operation would have ended.
            const qint64 after = qint64(random.bounded(double(whole.nanoseconds) * 1.1));
            cycle(0, after, QStringLiteral("%1 µs after the start").arg(after / 1000));
        }
        const int cycles = whole.steps + randomKills;
        qInfo("%s: %d kills (%d file steps, %d random instants, seed %u): old %d, new %d, other %d",
              qPrintable(operation), cycles, whole.steps, randomKills, seed, oldFound, newFound, int(others.size()));
        // Any summary other than old or new fails the test, and the message lists both references
        // and each stray result with its instant.
        QVERIFY2(others.isEmpty(), qPrintable(QStringLiteral("old: %1\nnew: %2\n").arg(old, renewed)
                                              + others.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(KilledStoreOperationsTest)
#include "tst_killedstoreoperations.moc"
