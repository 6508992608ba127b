// The design editors' colouring rules over small texts, and the editor that applies them as the user types.

#include "preferences/syntax/designtextview.h"
#include "preferences/syntax/syntaxcolorizer.h"
#include "preferences/syntax/syntaxcoloring.h"
#include "records/settings/userdefaults.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using namespace keft;

namespace {

// The charset given to keyword components: a keyword is matched only when the characters on either
// side of it are not in this set, so in "color-x" the '-' lets "color" count.
const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
// A three-part RGB colour array. Every component() carries it, because the rows expect a component
// with no usable colour to give no run at all.
const QVariantList red = {1.0, 0.0, 0.0};

// Builds one component map with its type, name and the red colour, then copies `extra` over it. A
// key in `extra` replaces the default, so passing Color {1, 0} drops the red.
QVariantMap component(const QString &type, const QString &name, const QVariantMap &extra = {})
{
    QVariantMap map{{"Type", type}, {"Name", name}, {"Color", red}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// The nested form that most rows pass to colorSyntax. The flat-form rows below pass their map
// directly instead.
QVariantMap definitionOf(const QVariantList &list) { return {{"Components", list}}; }

// "mode[start,length]" for each run, in order.
QString describe(const QList<SyntaxRun> &runs)
{
    // An empty run list joins to an empty string, which is how the rows spell "nothing coloured".
    QStringList parts;
    for (const SyntaxRun &run : runs)
        parts << QStringLiteral("%1[%2,%3]").arg(run.mode).arg(run.start).arg(run.length);
    return parts.join(QLatin1Char(' '));
}

SettingLookup table(const QVariantMap &settings)
{
    // Captures the map by value, so the lookup stays valid after the caller's map is gone. A key
    // that is absent answers an invalid QVariant.
    return [settings](const QString &key) { return settings.value(key); };
}

const QVariantMap blockComment = component("BlockComment", "C", {{"Start", "/*"}, {"End", "*/"}});
const QVariantMap quoted = component("String", "S", {{"Start", "\""}, {"End", "\""}, {"EscapeChar", "\\"}});
// IgnoredComponent names the string component by its Name "S", so tag delimiters inside that
// string's runs are passed over.
const QVariantMap tagIgnoringStrings = component("Tag", "T", {{"Start", "<"}, {"End", ">"}, {"IgnoredComponent", "S"}});
const QVariantMap keywordColor =
    component("Keywords", "K", {{"Keywords", QStringList{"color"}}, {"Charset", letters}});

} // namespace

class TestSyntaxColoring : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a definition, the settings the lookup answers from, a text and the expected
    // runs as describe() prints them.
    void components_data()
    {
        QTest::addColumn<QVariantMap>("definition");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const QVariantMap none;
        QTest::newRow("block comment over lines") << definitionOf({blockComment}) << none << "a /* b\n c */ d" << "C[2,10]";
        QTest::newRow("block comment open to the end") << definitionOf({blockComment}) << none << "x /* y\nz" << "C[2,6]";
        QTest::newRow("block comments, delimiters any case")
            << definitionOf({component("BlockComment", "C", {{"Start", "<!--"}, {"End", "-->"}})}) << none
            << "<!-- a --> b <!-- c -->" << "C[0,10] C[13,10]";
        // The run from 2 takes in the \r at 6 and stops before the \n at 9, which gives 7. The
        // second comment starts at 12 and runs to the end.
        QTest::newRow("one-line comment ends at a line feed, not a return")
            << definitionOf({component("OneLineComment", "L", {{"Start", "//"}})}) << none << "a // b\r c\nd // e"
            << "L[2,7] L[12,4]";
        QTest::newRow("string") << definitionOf({quoted}) << none << "say \"hi\" ok" << "S[4,4]";
        // The text reads "a\"b" in quotes. The quote at 3 follows the escape character, so the
        // string ends at the quote at 5, a length of 6.
        QTest::newRow("escaped end goes on to the next") << definitionOf({quoted}) << none << "\"a\\\"b\" c" << "S[0,6]";
        QTest::newRow("open string with text after it is not coloured") << definitionOf({quoted}) << none << "x \"abc"
                                                                     << "";
        // The quote at 2 is followed only by spaces and a line feed, so the open string runs to
        // the end, a length of 5.
        QTest::newRow("open string with only white space after it") << definitionOf({quoted}) << none << "x \"  \n "
                                                                    << "S[2,5]";
        QTest::newRow("empty string") << definitionOf({quoted}) << none << "\"\" x" << "S[0,2]";
        QTest::newRow("escaped end right after the start") << definitionOf({quoted}) << none << "\"\\\"abc\" x"
                                                           << "S[0,7]";
        QTest::newRow("two escaped ends right after the start")
            << definitionOf({quoted}) << none << "\"\\\"\\\"\" x" << "S[0,6]";
        QTest::newRow("escaped end right after a single-quote start")
            << definitionOf({component("String", "Q", {{"Start", "'"}, {"End", "'"}, {"EscapeChar", "\\"}})}) << none
            << "a '\\'x' b" << "Q[2,5]";
        // The escape character does not escape itself: after "\\" the end is still escaped.
        QTest::newRow("escaped escape, text after it") << definitionOf({quoted}) << none << "\"\\\\\" x" << "";
        // As in the row above, the quote at 3 is escaped. Only white space follows it, so the run
        // reaches the end at length 6.
        QTest::newRow("escaped escape, then only white space") << definitionOf({quoted}) << none << "\"\\\\\" \n"
                                                               << "S[0,6]";
        // The '>' at 11 lies inside the quoted value and is passed over, so the tag ends at the
        // '>' at 14. Only the tag run is listed, with no separate string run inside it.
        QTest::newRow("tag end inside a string is passed over")
            << definitionOf({quoted, tagIgnoringStrings}) << none << "<a title=\"x>y\">z" << "T[0,15]";
        QTest::newRow("tag start inside a string is skipped")
            << definitionOf({quoted, tagIgnoringStrings}) << none << "\"<b\" <i>" << "S[0,4] T[5,3]";
        QTest::newRow("tag delimiters inside a comment")
            << definitionOf({component("BlockComment", "C", {{"Start", "<!--"}, {"End", "-->"}}),
                           component("Tag", "T", {{"Start", "<"}, {"End", ">"}, {"IgnoredComponent", "C"}})})
            << none << "<!-- <b> --> <i>" << "C[0,12] T[13,3]";
        // An unclosed tag runs from its '<' at 2 to the end of the text.
        QTest::newRow("open tag runs to the end") << definitionOf({tagIgnoringStrings}) << none << "a <b c" << "T[2,4]";
        // Case is ignored both ways: "COLOR" at 0 and "color" at 12 match, while "red" is not in
        // the list.
        QTest::newRow("keywords ignore case") << definitionOf({keywordColor}) << none << "COLOR: red; color"
                                              << "K[0,5] K[12,5]";
        QTest::newRow("keyword inside longer words is skipped")
            << definitionOf({keywordColor}) << none << "colors xcolor color-x colorb" << "K[14,5]";
        QTest::newRow("keyword before the last letter of the text") << definitionOf({keywordColor}) << none << "a colorb"
                                                                    << "";
        QTest::newRow("without a charset every occurrence counts")
            << definitionOf({component("Keywords", "K", {{"Keywords", QStringList{"color"}}})}) << none << "colors"
            << "K[0,5]";
        // With no Keywords entry in the component, the list is read from
        // "SyntaxColoring:Keywords:" plus the component's Name.
        QTest::newRow("keywords from the setting")
            << definitionOf({component("Keywords", "K", {{"Charset", letters}})})
            << QVariantMap{{"SyntaxColoring:Keywords:K", QStringList{"div"}}} << "div span" << "K[0,3]";
        // A component named UserIdentifiers reads its list from "SyntaxColoring:UserIdentifiers"
        // instead, and the run's mode is that name.
        QTest::newRow("user identifiers")
            << definitionOf({component("Keywords", "UserIdentifiers", {{"Charset", letters}})})
            << QVariantMap{{"SyntaxColoring:UserIdentifiers", QStringList{"span"}}} << "div span"
            << "UserIdentifiers[4,4]";
        QTest::newRow("keywords without a list colour nothing")
            << definitionOf({component("Keywords", "K", {{"Charset", letters}})}) << none << "div" << "";
        // The comment from 6 to 16 covers the second "color", so only the first keyword run is
        // left and no runs overlap.
        QTest::newRow("a later component overrides")
            << definitionOf({keywordColor, blockComment}) << none << "color /* color */" << "K[0,5] C[6,11]";
        // The colourless "Plain" component still claims its region, so the keyword inside it is
        // not listed either.
        QTest::newRow("missing colour removes what was there")
            << definitionOf({keywordColor, QVariantMap{{"Type", "BlockComment"}, {"Name", "Plain"}, {"Start", "/*"},
                                                     {"End", "*/"}}})
            << none << "color /* color */" << "K[0,5]";
        // A component with no Color of its own takes its colour from "SyntaxColoring:Color:" plus
        // its Name.
        QTest::newRow("colour from the setting alone")
            << definitionOf({QVariantMap{{"Type", "String"}, {"Name", "S"}, {"Start", "'"}, {"End", "'"}}})
            << QVariantMap{{"SyntaxColoring:Color:S", QVariantList{0, 0, 1}}} << "a 'b'" << "S[2,3]";
        QTest::newRow("short colour array is no colour")
            << definitionOf({component("String", "S", {{"Start", "'"}, {"End", "'"}, {"Color", QVariantList{1, 0}}})})
            << none << "a 'b'" << "";
        QTest::newRow("unknown type skipped")
            << definitionOf({component("Number", "N", {{"Start", "1"}, {"End", "2"}}), quoted}) << none
            << "1 \"2\"" << "S[2,3]";

        // The flat form takes its colours only from these group keys. Its runs carry their own
        // mode names, for example "SyntaxColoring:Identifier" for the Identifiers group.
        const QVariantMap flatColours{{"SyntaxColoring:Color:Identifiers", red},
                                      {"SyntaxColoring:Color:Identifiers2", red},
                                      {"SyntaxColoring:Color:Strings", red},
                                      {"SyntaxColoring:Color:Tags", red},
                                      {"SyntaxColoring:Color:Preprocessor", red},
                                      {"SyntaxColoring:Color:Comments", red},
                                      {"SyntaxColoring:Color:Comments2", red}};
        // Flat keys name each group's settings. Tag:IgnoredStyle names the string mode, so the '>'
        // inside the quoted attribute at 19 does not end the tag.
        const QVariantMap flat{{"Identifiers", QStringList{"div"}},
                               {"Identifiers:Charset", letters},
                               {"Identifiers2", QStringList{"span"}},
                               {"String:EscapeChar", "\\"},
                               {"Tag:Start", "<"},
                               {"Tag:End", ">"},
                               {"Tag:IgnoredStyle", "SyntaxColoring:DoubleQuotedString"},
                               {"PreprocessorDirectives", QStringList{"#if"}},
                               {"OneLineComment:Start", "//"},
                               {"BlockComment:Start", "/*"},
                               {"BlockComment:End", "*/"},
                               {"BlockComment2:Start", "(*"},
                               {"BlockComment2:End", "*)"}};
        // The tag run `<a x=">">` starts at 13 and is 9 long. "#if x" starts at 23 and runs to the
        // line feed at 28, and the two comment styles each get their own mode.
        QTest::newRow("flat form, each colouring with its mode")
            << flat << flatColours << "div span \"s\" <a x=\">\"> #if x\n// c\n/* d */ (* e *)"
            << "SyntaxColoring:Identifier[0,3] SyntaxColoring:Identifier2[4,4] "
               "SyntaxColoring:DoubleQuotedString[9,3] SyntaxColoring:Tag[13,9] SyntaxColoring:Preprocessor[23,5] "
               "SyntaxColoring:OneLineComment[29,4] SyntaxColoring:MultiLineComment[34,7] "
               "SyntaxColoring:MultiLineComment2[42,7]";
        // With no colour settings, the Color in a flat definition does not colour anything.
        QTest::newRow("flat form takes no colour from the definition")
            << QVariantMap{{"Identifiers", QStringList{"div"}}, {"Color", red}} << QVariantMap{} << "div \"s\"" << "";
        QTest::newRow("missing definition: strings and user identifiers")
            << QVariantMap{} << QVariantMap{{"SyntaxColoring:UserIdentifiers", QStringList{"span"}},
                                            {"SyntaxColoring:Color:Identifiers2", red},
                                            {"SyntaxColoring:Color:Strings", red},
                                            {"SyntaxColoring:Color:Comments", red}}
            << "span \"a\\\" /* c */" << "SyntaxColoring:Identifier2[0,4] SyntaxColoring:DoubleQuotedString[5,4]";
    }

    void components()
    {
        QFETCH(QVariantMap, definition);
        QFETCH(QVariantMap, settings);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(describe(colorSyntax(text, definition, table(settings))), expected);
    }

    void colours()
    {
        const QVariantMap definition =
            definitionOf({component("String", "S", {{"Start", "'"}, {"End", "'"}, {"Color", QVariantList{0, 0.5, 1}}})});
        // A three-part array gives an opaque colour.
        QCOMPARE(colorSyntax("'a'", definition, table({})).value(0).color, QColor::fromRgbF(0, 0.5f, 1, 1));
        const QVariantMap settings{{"SyntaxColoring:Color:S", QVariantList{1, 0, 0, 0.5}}};
        // The setting replaces the definition's colour, and a fourth element gives the alpha.
        QCOMPARE(colorSyntax("'a'", definition, table(settings)).value(0).color, QColor::fromRgbF(1, 0, 0, 0.5f));
    }

    void ourDefinitions()
    {
        // The temporary folder is removed at the end of this statement, so only its path is used.
        // The lookups below answer from the registered defaults.
        UserDefaults settings(QTemporaryDir().filePath("unused.plist"));
        settings.registerDefaults(syntaxColorDefaults());
        const auto lookup = [&](const QString &key) { return settings.object(key); };
        QVERIFY(settings.contains("SyntaxColoring:Color:Comments"));
        // In the HTML definition a string inside a tag is its own run and splits the tag: "<p
        // class=" is 0..8, the quoted value 9..13, and the closing '>' is at 14. The comment
        // covers 16..27, and "</p>" starts at 28.
        QCOMPARE(describe(colorSyntax("<p class=\"a>b\">x<!-- <i> --></p>", syntaxDefinition("HTML"), lookup)),
                 "Tags[0,9] Strings[9,5] Tags[14,1] Comments[16,12] Tags[28,4]");
        // "td" gets no run, "color" at 5 is a property, and a single-quoted value is a string.
        QCOMPARE(describe(colorSyntax("td { color: 'x'; } /* a */", syntaxDefinition("CSS"), lookup)),
                 "Properties[5,5] Strings[12,3] Comments[19,7]");
        // A definition name that is not known gives an empty map.
        QVERIFY(syntaxDefinition("Missing").isEmpty());
    }

    // Each row gives a text, the position where a line break is inserted, and the white space the
    // new line should start with.
    void indentation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breakPosition");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tab") << "\tdiv {" << 6 << "\t";
        // The white space at the start of the current line is copied in its own order, mixing
        // spaces and tabs.
        QTest::newRow("spaces and tabs in order") << "a\n  \t b" << 7 << "  \t ";
        // A lone \r also starts a line.
        QTest::newRow("after a return") << "a\r   b" << 6 << "   ";
        QTest::newRow("line starting with text") << "  a\nb c" << 7 << "";
        QTest::newRow("empty line") << "  a\n" << 4 << "";
        // Only the white space before the break position is kept: 2 of the 4 spaces.
        QTest::newRow("break inside the white space") << "    a" << 2 << "  ";
    }

    void indentation()
    {
        QFETCH(QString, text);
        QFETCH(int, breakPosition);
        QFETCH(QString, expected);
        QCOMPARE(indentationToKeep(text, breakPosition), expected);
    }

    void editorKeepsIndentationAfterReturn_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("tabs") << "\t\tdiv {";
        QTest::newRow("spaces") << "    td {";
        QTest::newRow("none") << "td {";
    }

    void editorKeepsIndentationAfterReturn()
    {
        QFETCH(QString, line);
        QTemporaryDir home;
        UserDefaults settings(home.filePath("prefs.plist"));
        DesignTextView view;
        view.setPlainText(line);
        // Declared after the view, so it is destroyed before the view it colours.
        SyntaxColorizer colorizer(&view, "CSS", &settings);
        view.moveCursor(QTextCursor::End);
        QTest::keyClick(&view, Qt::Key_Return);
        // Lets any queued handling of the key run before the text is checked.
        QCoreApplication::processEvents();
        const QString indentation = indentationToKeep(line, int(line.size()));
        QCOMPARE(view.toPlainText(), line + "\n" + indentation);
        QCOMPARE(view.textCursor().position(), line.size() + 1 + indentation.size());
        view.undo();
        QCOMPARE(view.toPlainText().startsWith(line), true);
        // After one undo the text must be shorter than the line, the break and the indentation
        // together. When the indentation is empty this check passes on its own.
        QVERIFY(view.toPlainText().size() < line.size() + 1 + indentation.size() || indentation.isEmpty());
    }

    void editorColoursAsTheUserTypes()
    {
        QTemporaryDir home;
        UserDefaults settings(home.filePath("prefs.plist"));
        DesignTextView view;
        view.setPlainText("/* one\ntwo\nthree */ color");
        SyntaxColorizer colorizer(&view, "CSS", &settings);
        // Position 12 is in "three", two lines below the opener. Position 20 is the "color" after
        // the closer.
        QCOMPARE(colorizer.modeAt(12), "Comments");
        QCOMPARE(colorizer.modeAt(20), "Properties");

        // The layout carries the colour and the mode of each run.
        const QList<QTextLayout::FormatRange> formats = view.document()->lastBlock().layout()->formats();
        // The last block holds two ranges: the comment's tail and the keyword.
        QCOMPARE(formats.size(), 2);
        QCOMPARE(formats.at(1).format.property(SyntaxColorizer::kModeProperty).toString(), "Properties");
        // The run's colour must equal the colour that the settings give for the Properties mode.
        QCOMPARE(formats.at(1).format.foreground().color(),
                 colorFromArray(settings.object("SyntaxColoring:Color:Properties")));

        // A pure deletion recolours nothing.
        QTextCursor cursor(view.document());
        cursor.setPosition(3);
        cursor.deletePreviousChar();
        QCOMPARE(colorizer.modeAt(2), "Comments");
        // Typing over the opener edits the first line only, yet the whole comment under it is recoloured.
        cursor.setPosition(0);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        cursor.insertText("x");
        QCOMPARE(colorizer.modeAt(0), QString());
        QCOMPARE(colorizer.modeAt(10), QString());

        // Typing a keyword colours it; typing into it makes it a longer word.
        view.moveCursor(QTextCursor::End);
        QTest::keyClicks(&view, " color");
        // The length minus 2 lands inside the "color" just typed at the end.
        QCOMPARE(colorizer.modeAt(view.toPlainText().size() - 2), "Properties");
        QTest::keyClicks(&view, "x");
        QCOMPARE(colorizer.modeAt(view.toPlainText().size() - 2), QString());
    }

    void editorFont()
    {
        DesignTextView view;
        const QFontMetricsF metrics(view.font());
        // Equal widths for 'i' and 'M' mean the editor's font is fixed-width.
        QCOMPARE(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('M'));
        QCOMPARE(view.font().pointSize(), 11);
    }
};

QTEST_MAIN(TestSyntaxColoring)
#include "tst_syntaxcoloring.moc"
