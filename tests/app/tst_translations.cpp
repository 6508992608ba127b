#include "app/translations.h"
#include "records/helpers/localizedstring.h"

#include <QCoreApplication>
#include <QTest>

using namespace keft;

// The desktop's language picks the string tables; the English text is the key and comes back where none applies.
class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void germanTablesAreInstalled()
    {
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        QCOMPARE(localizedString("Error!"), QStringLiteral("Fehler!"));
        QCOMPARE(localizedString("A text no table knows"), QStringLiteral("A text no table knows"));
    }

    void englishNeedsNoTable()
    {
        QCOMPARE(installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)), 0);
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
