// Files that the user or a link names are read only when they are regular files: never waiting for a writer,
// never past the reader's limit.

#include "records/helpers/inputfile.h"

#include "specialfiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace keft;

namespace {

// The default mode truncates the file; Append is used to grow a file that an InputFile already has
// open.
void writeFile(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    QVERIFY(file.open(mode));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives a marker instead of empty bytes when the file cannot be opened, so a comparison with the
// expected content fails visibly.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestInputFile : public QObject
{
    Q_OBJECT
private slots:
    void refusesAllButRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        // One row for each special file kind the test helpers can make.
        for (const QString &kind : test::specialKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }

    void refusesAllButRegularFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chosen.keftinvoices"));
        QVERIFY(test::makeSpecial(kind, path));

        QByteArray bytes("as it was");
        QString error;
        // The limit is large, so only the kind of file can cause the refusal.
        QVERIFY(!readInputFile(path, 1 << 20, &bytes, &error));
        // A refused read leaves the caller's buffer as it was.
        QCOMPARE(bytes, QByteArray("as it was"));
        QVERIFY(!error.isEmpty());

        InputFile file;
        QVERIFY(!file.open(path));
        // A copy from a file that failed to open must fail and leave no file behind.
        QVERIFY(!file.copyTo(dir.filePath(QStringLiteral("copy"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("copy"))));
    }

    void readsRegularFilesUpToTheLimit_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("throughALink");
        QTest::addColumn<bool>("read");
        // The limit is 37 bytes; the rows sit at 0, 37 and 38 bytes.
        const QByteArray limit(37, 'x');
        QTest::newRow("empty") << QByteArray() << false << true;
        QTest::newRow("at the limit") << limit << false << true;
        QTest::newRow("at the limit, through a link") << limit << true << true;
        QTest::newRow("one byte over the limit") << limit + 'y' << false << false;
    }

    void readsRegularFilesUpToTheLimit()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, throughALink);
        QFETCH(bool, read);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("chosen.keft"));
        writeFile(path, content);
        if (throughALink) {
            // A symbolic link to a regular file is read like the file itself.
            QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("link.keft"))));
            path = dir.filePath(QStringLiteral("link.keft"));
        }
        QByteArray bytes("as it was");
        QString error;
        QCOMPARE(readInputFile(path, 37, &bytes, &error), read);
        // On failure the buffer keeps its earlier bytes, and the error is set only then.
        QCOMPARE(bytes, read ? content : QByteArray("as it was"));
        QCOMPARE(error.isEmpty(), read);
    }

    // The limit holds for what is read, not only for the size seen at the open.
    void aFileThatGrowsPastTheLimitIsRefused()
    {
        // open sees 5 bytes, then 100 more are appended. readAll with a limit of 64 must fail,
        // leave the buffer empty and report the too-large message.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("growing.keftitems"));
        writeFile(path, "small");
        InputFile file;
        QVERIFY(file.open(path));
        QCOMPARE(file.size(), qint64(5));
        writeFile(path, QByteArray(100, 'g'), QIODevice::Append);
        QByteArray bytes;
        QVERIFY(!file.readAll(64, &bytes));
        QVERIFY(bytes.isEmpty());
        QCOMPARE(file.errorString(), QStringLiteral("The file %1 is too large.").arg(path));
    }

    void copiesTheWholeFileAsAPrivateNewFile()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("backup.keft2db"));
        QByteArray content;
        // 288,890 bytes of text that never repeats, so a copy that is short or out of order cannot
        // compare equal.
        for (int i = 0; i < 50000; ++i)
            content += QByteArray::number(i) + ';';
        writeFile(source, content);
        const QString copy = dir.filePath(QStringLiteral("Keft.zdat.incoming"));
        InputFile file;
        QVERIFY(file.open(source));
        QVERIFY2(file.copyTo(copy), qPrintable(file.errorString()));
        QCOMPARE(readFile(copy), content);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &info), 0);
        // The copy is made with owner read and write only.
        QCOMPARE(info.st_mode & 0777, mode_t(0600));

        // Nothing that is already there is replaced.
        InputFile again;
        // A second InputFile is opened so that the refused copy starts from a fresh open.
        QVERIFY(again.open(source));
        writeFile(copy, "kept");
        QVERIFY(!again.copyTo(copy));
        QCOMPARE(readFile(copy), QByteArray("kept"));
    }
};

QTEST_GUILESS_MAIN(TestInputFile)
#include "tst_inputfile.moc"
