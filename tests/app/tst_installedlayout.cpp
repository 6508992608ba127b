/*
 * Checks installedDesktopEntryExists against folder trees built inside a temporary directory. Each
 * row creates an application folder and empty files at paths relative to the root, then passes the
 * application folder's full path. The rows expect true only when the application sits under
 * usr/libexec/keft, the desktop entry exists under usr/share/applications, and no keft launcher
 * lies inside the application folder.
 */
#include "app/instance/desktopintegration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace keft;

// An installed Keft leaves the desktop entry to its package; a Keft run from its build folder writes its own.
class TestInstalledLayout : public QObject
{
    Q_OBJECT

private slots:
    void installedEntryIsFoundOnlyForAnInstalledApplication_data()
    {
        QTest::addColumn<QString>("applicationFolder");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("installed");
        const QString entry = QStringLiteral("usr/share/applications/") + kDesktopEntryName;
        QTest::newRow("installed") << "usr/libexec/keft" << QStringList{entry} << true;
        QTest::newRow("installed, entry removed") << "usr/libexec/keft" << QStringList{} << false;
        // The entry exists here, but a keft file inside the application folder still makes it
        // count as a build folder.
        QTest::newRow("build folder, launcher beside")
            << "usr/libexec/keft" << QStringList{entry, QStringLiteral("usr/libexec/keft/keft")} << false;
        // The same entry under a folder outside usr/libexec is not treated as installed.
        QTest::newRow("build folder elsewhere") << "src/keft/build" << QStringList{entry} << false;
    }

    void installedEntryIsFoundOnlyForAnInstalledApplication()
    {
        QFETCH(QString, applicationFolder);
        QFETCH(QStringList, files);
        QFETCH(bool, installed);
        QTemporaryDir root;
        const QDir top(root.path());
        QVERIFY(top.mkpath(applicationFolder));
        for (const QString &file : files) {
            QVERIFY(top.mkpath(QFileInfo(top.filePath(file)).path()));
            QFile touched(top.filePath(file));
            // Opening write-only creates the empty file; it is closed when touched leaves scope.
            QVERIFY(touched.open(QIODevice::WriteOnly));
        }
        QCOMPARE(installedDesktopEntryExists(top.filePath(applicationFolder)), installed);
    }
};

QTEST_GUILESS_MAIN(TestInstalledLayout)
#include "tst_installedlayout.moc"
