/*
 * Colours a plain text view by keeping one palette index per character in m_styles and drawing
 * those indices as block layout formats. The constructor registers the colour defaults, listens to
 * contentsChange and colours the whole text. processEditing shifts m_styles to match each edit,
 * widens the edited span to whole lines and to any surrounding run of the same mode, and passes it
 * to recolorRange. recolorRange reruns colorSyntax on that span and maps each run's colour and
 * mode to an index through styleIndex. applyToBlocks then merges equal neighbouring indices into
 * format ranges for each block.
 */
#include "preferences/syntax/syntaxcolorizer.h"

#include "records/settings/userdefaults.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

namespace keft {

namespace {

bool isLineBreak(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator; }

// The colour defaults are registered once per settings object, by the first colourer made with it.
void registerColorDefaults(UserDefaults *settings)
{
    // The marker is a dynamic property on the settings object itself. A null settings registers
    // nothing, and later lookups for it give an empty QVariant.
    if (!settings || settings->property("keftSyntaxDefaultsRegistered").toBool())
        return;
    settings->registerDefaults(syntaxColorDefaults());
    settings->setProperty("keftSyntaxDefaultsRegistered", true);
}

} // namespace

SyntaxColorizer::SyntaxColorizer(QPlainTextEdit *textView, const QString &definitionName, UserDefaults *settings,
                                 QObject *parent)
    : QObject(parent), m_textView(textView), m_definitionName(definitionName), m_settings(settings)
{
    registerColorDefaults(settings);
    connect(textView->document(), &QTextDocument::contentsChange, this, &SyntaxColorizer::processEditing);
    textView->moveCursor(QTextCursor::Start);
    recolorAll();
}

void SyntaxColorizer::recolorAll()
{
    if (m_textView)
        recolorRange(0, m_textView->document()->characterCount() - 1);
}

QString SyntaxColorizer::modeAt(int position) const
{
    if (position < 0 || size_t(position) >= m_styles.size() || m_styles[size_t(position)] < 0)
        return {};
    return m_palette.at(m_styles[size_t(position)]).mode;
}

qint16 SyntaxColorizer::styleIndex(const SyntaxRun &run)
{
    // The key joins the ARGB name and the mode, so one colour used by two modes gets two palette
    // entries and modeAt can tell them apart. Entries are only appended, so indices already stored
    // in m_styles stay valid.
    const QString key = run.color.name(QColor::HexArgb) + QLatin1Char('|') + run.mode;
    auto found = m_paletteIndex.constFind(key);
    if (found != m_paletteIndex.constEnd())
        return *found;
    m_palette.append(run);
    return m_paletteIndex[key] = qint16(m_palette.size() - 1);
}

void SyntaxColorizer::recolorRange(int from, int to)
{
    // While a pass is running, nested calls return at once instead of starting a second pass.
    if (m_syntaxColoringBusy || !m_textView || to <= from)
        return;
    m_syntaxColoringBusy = true;
    QTextDocument *document = m_textView->document();
    const int length = document->characterCount() - 1;
    m_styles.resize(size_t(length), -1);
    from = std::clamp(from, 0, length);
    to = std::clamp(to, from, length);
    // Only the slice is coloured, so run starts are relative to from. With from 40, a run at 3 of
    // length 5 fills indices 43 to 47.
    const QString text = document->toPlainText().mid(from, to - from);
    const auto lookup = [this](const QString &key) { return m_settings ? m_settings->object(key) : QVariant(); };
    std::fill(m_styles.begin() + from, m_styles.begin() + to, qint16(-1));
    for (const SyntaxRun &run : colorSyntax(text, syntaxDefinition(m_definitionName), lookup)) {
        const qint16 style = styleIndex(run);
        std::fill(m_styles.begin() + from + run.start, m_styles.begin() + from + run.start + run.length, style);
    }
    applyToBlocks(from, to);
    m_syntaxColoringBusy = false;
}

void SyntaxColorizer::applyToBlocks(int from, int to)
{
    QTextDocument *document = m_textView->document();
    QTextBlock block = document->findBlock(from);
    // The last block is the one holding to - 1, so a range that ends exactly at a block start
    // leaves the next block alone.
    const QTextBlock last = document->findBlock(std::max(from, to - 1));
    QList<QTextCharFormat> formats;
    formats.reserve(m_palette.size());
    for (const SyntaxRun &style : std::as_const(m_palette)) {
        QTextCharFormat format;
        format.setForeground(style.color);
        format.setProperty(kModeProperty, style.mode);
        formats.append(format);
    }
    while (block.isValid()) {
        QList<QTextLayout::FormatRange> ranges;
        const int start = block.position();
        const int end = std::min(start + block.length() - 1, int(m_styles.size()));
        // Neighbouring characters with the same index merge into one range. Styles -1, 2, 2, 2, -1
        // in a block at position 10 give one range at offset 1, length 3, with format 2.
        for (int i = start; i < end;) {
            int j = i + 1;
            while (j < end && m_styles[size_t(j)] == m_styles[size_t(i)])
                ++j;
            if (const qint16 style = m_styles[size_t(i)]; style >= 0)
                ranges.append({i - start, j - i, formats.at(style)});
            i = j;
        }
        block.layout()->setFormats(ranges);
        if (block == last)
            break;
        block = block.next();
    }
    // Layout formats leave the text unchanged, so the document is told to relayout and repaint the
    // span. At least one character is marked.
    document->markContentsDirty(from, std::max(1, to - from));
}

void SyntaxColorizer::processEditing(int position, int removed, int added)
{
    if (m_syntaxColoringBusy || !m_textView)
        return;
    // Keep the per-character styles in step with the text. Typed characters take the style of the character
    // before them, so that typing inside a comment or string widens the recolouring to all of it.
    const size_t at = std::min(size_t(position), m_styles.size());
    // At the very start there is no earlier character, so the style at the position itself is
    // used. For example, typing at 10 after a character of style 3 inserts a 3 at index 10.
    const size_t neighbour = at > 0 ? at - 1 : at;
    const qint16 typed = neighbour < m_styles.size() ? m_styles[neighbour] : qint16(-1);
    m_styles.erase(m_styles.begin() + at, m_styles.begin() + std::min(m_styles.size(), at + size_t(removed)));
    m_styles.insert(m_styles.begin() + at, size_t(added), typed);

    QTextDocument *document = m_textView->document();
    const int length = document->characterCount() - 1;
    // Only a single inserted line break triggers this. The insertion runs from the event loop,
    // after this change notification has finished.
    if (m_maintainIndentation && added == 1 && isLineBreak(document->characterAt(position)))
        QTimer::singleShot(0, this, [this, position] { keepIndentation(position); });

    int location = position;
    int count = added;
    // A replacement of equal size, such as retyping one character, is widened by one before and up
    // to two after. Position 5 in a 100-character text becomes location 4 with count 3.
    if (added == removed) {
        if (location > 0)
            --location;
        if (location + count + 2 < length)
            count += 2;
        else if (location + count + 1 < length)
            count += 1;
    }
    if (!m_autoSyntaxColoring || count <= 0)
        return;
    int start = 0;
    // The scan stops at the nearest earlier line break, and start is that break itself, or 0 when
    // there is none.
    for (int i = std::min(location, length - 1); i >= 1; --i)
        if (isLineBreak(document->characterAt(i))) {
            start = i;
            break;
        }
    int end = std::min(location + count, length);
    while (end < length && !isLineBreak(document->characterAt(end)))
        ++end;
    // An edit inside a multi-line component (a block comment, a string) recolours the whole of it.
    if (location < length) {
        // Neighbours count as the same component by mode, not by palette index. A run whose parts
        // share a mode but have different colours is therefore taken whole.
        const qint16 style = m_styles[size_t(location)];
        if (style >= 0) {
            int runStart = location;
            int runEnd = location;
            while (runStart > 0 && m_styles[size_t(runStart - 1)] >= 0
                   && m_palette.at(m_styles[size_t(runStart - 1)]).mode == m_palette.at(style).mode)
                --runStart;
            while (runEnd < length && m_styles[size_t(runEnd)] >= 0
                   && m_palette.at(m_styles[size_t(runEnd)]).mode == m_palette.at(style).mode)
                ++runEnd;
            start = std::min(start, runStart);
            end = std::max(end, runEnd);
        }
    }
    recolorRange(start, end);
}

void SyntaxColorizer::keepIndentation(int breakPosition)
{
    if (!m_textView)
        return;
    const QString indentation = indentationToKeep(m_textView->document()->toPlainText(), breakPosition);
    if (indentation.isEmpty())
        return;
    QTextCursor cursor = m_textView->textCursor();
    cursor.setPosition(breakPosition + 1);
    cursor.insertText(indentation);
    m_textView->setTextCursor(cursor);
}

} // namespace keft
