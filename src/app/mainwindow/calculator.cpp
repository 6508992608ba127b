/*
 * Finds and starts a calculator program from freedesktop desktop entries. calculatorCommand walks
 * the folders, trying the known entry names first, and asks commandOfEntry about each file.
 * commandOfEntry accepts an entry only when its main group lists the Calculator category, is not
 * hidden and has an Exec line, and execWords turns that line into the program and its arguments.
 * calculatorButtonAction starts the result or shows an alert.
 */
#include "app/mainwindow/calculator.h"

#include "records/helpers/localizedstring.h"
#include "records/services/alerts.h"
#include "records/services/desktop.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <optional>

namespace keft {

namespace {

const char *const kKnownCalculators[] = {"org.gnome.Calculator.desktop", "gnome-calculator.desktop",
                                         "org.kde.kcalc.desktop",        "kcalc.desktop",
                                         "mate-calc.desktop",            "galculator.desktop",
                                         "qalculate-gtk.desktop",        "io.github.Qalculate.desktop"};

// The words of an Exec line, as the desktop entry specification quotes them, without its field codes (%f, %U...).
QStringList execWords(const QString &exec)
{
    QStringList words;
    QString word;
    bool quoted = false, inWord = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // Inside quotes a backslash takes the next character literally; a trailing backslash with
        // nothing after it is kept as an ordinary character.
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            word += exec.at(++i);
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    // Drops each two-character word starting with %, so `"my calc" --x %U` gives "my calc" and
    // --x; a code inside a longer word, such as --file=%f, stays.
    words.removeIf([](const QString &w) { return w.size() == 2 && w.startsWith(QLatin1Char('%')); });
    return words;
}

// The command of a calculator's desktop entry, or nothing when the entry is not a calculator one can start.
std::optional<QStringList> commandOfEntry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    // Only keys under the [Desktop Entry] header count; lines of any other group are skipped until
    // that header returns.
    bool mainGroup = false, calculator = false, hidden = false;
    QString exec;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            mainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!mainGroup)
            continue;
        // A later Exec line replaces an earlier one, and Categories must hold Calculator exactly
        // as one of its ;-separated values.
        if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5);
        else if (line.startsWith(QLatin1String("Categories=")))
            calculator = line.mid(11).split(QLatin1Char(';')).contains(QLatin1String("Calculator"));
        else if (line == QLatin1String("NoDisplay=true") || line == QLatin1String("Hidden=true"))
            hidden = true;
    }
    // An unreadable file, no Exec line, or an Exec of only field codes all yield nothing here.
    const QStringList words = execWords(exec);
    if (!calculator || hidden || words.isEmpty())
        return std::nullopt;
    return words;
}

} // namespace

QStringList calculatorCommand(const QStringList &applicationFolders)
{
    const QStringList folders = applicationFolders.isEmpty()
                                    ? QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)
                                    : applicationFolders;
    // Each known name is tried in every folder before the next name, so a known entry in a later
    // folder beats any other entry in the first.
    for (const char *known : kKnownCalculators)
        for (const QString &folder : folders)
            if (const auto command = commandOfEntry(QDir(folder).filePath(QLatin1String(known))))
                return *command;
    // Then every .desktop file is tried, folder by folder and by name within each; an empty result
    // means none was found.
    for (const QString &folder : folders)
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name))
            if (const auto command = commandOfEntry(QDir(folder).filePath(name)))
                return *command;
    return {};
}

void calculatorButtonAction(Desktop &desktop, Alerts &alerts, const QStringList &applicationFolders)
{
    const QStringList command = calculatorCommand(applicationFolders);
    // Only a found command that startDetached reports as started ends quietly; the alert's text
    // tells which of the two failures it was.
    if (!command.isEmpty() && desktop.startDetached(command.first(), command.mid(1)))
        return;
    alerts.runModal({localizedString("No Calculator"),
                     command.isEmpty()
                         ? localizedString("No calculator is installed. Install one with your system's software "
                                           "manager, for example GNOME Calculator or KCalc.")
                         : localizedString("The calculator could not be started."),
                     {QStringLiteral("OK")}});
}

} // namespace keft
