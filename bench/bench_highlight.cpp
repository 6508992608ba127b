// The design editor's colouring of a 200 KB design HTML: from scratch, and after typing one character in its
// middle; beside pygmentize on the same file when it is at hand.

#include "common/benchutil.h"

#include "preferences/syntax/designtextview.h"
#include "preferences/syntax/syntaxcolorizer.h"
#include "records/settings/userdefaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>

using namespace keft;

namespace {

// The new-design page template, repeated with a comment between copies, to 200 KB.
QString designHtml()
{
    QFile file(QStringLiteral(KEFT_SOURCE_DIR "/resources/templates/Invoice.htm"));
    file.open(QIODevice::ReadOnly);
    const QString page = QString::fromUtf8(file.readAll());
    QString html;
    for (int copy = 0; html.size() < 200 * 1024; ++copy)
        html += QStringLiteral("<!-- copy %1\n  of the page -->\n").arg(copy) + page;
    return html;
}

double pygmentsMs(const QString &file)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pygmentize")).isEmpty())
        return -1;
    return bench::bestMs(3, [&] {
        QProcess process;
        process.start(QStringLiteral("pygmentize"), {QStringLiteral("-l"), QStringLiteral("html"),
                                                     QStringLiteral("-f"), QStringLiteral("raw"), file});
        process.waitForFinished(120000);
        process.readAllStandardOutput();
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    UserDefaults settings(home.filePath("prefs.plist"));
    const QString html = designHtml();

    DesignTextView view;
    view.setPlainText(html);
    SyntaxColorizer colorizer(&view, QStringLiteral("HTML"), &settings);

    if (bench::wanted("highlight.full_200kb.ms") || bench::wanted("highlight.full.ratio_to_pygments")) {
        const double full = bench::bestMs(5, [&] { colorizer.recolorAll(); });
        bench::report("highlight.full_200kb.ms", full, "ms");
        const QString path = home.filePath("design.htm");
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(html.toUtf8());
        out.close();
        // The pygments time includes the start of its interpreter, as a user of the command would see it.
        if (const double pygments = pygmentsMs(path); pygments > 0)
            bench::report("highlight.full.ratio_to_pygments", full / pygments, "x");
    }
    if (bench::wanted("highlight.keystroke_200kb.ms")) {
        const int middle = int(html.size()) / 2;
        const double keystroke = bench::bestMs(20, [&] {
            QTextCursor cursor(view.document());
            cursor.setPosition(middle);
            cursor.insertText(QStringLiteral("x"));
        });
        bench::report("highlight.keystroke_200kb.ms", keystroke, "ms");
    }
    return 0;
}
