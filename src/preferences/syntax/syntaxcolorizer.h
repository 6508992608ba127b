#pragma once

#include "preferences/syntax/syntaxcoloring.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <vector>

class QPlainTextEdit;

namespace keft {

class UserDefaults;

// Colours a design text view as the user types, after the definition it is made with ("CSS" or "HTML"), and keeps
// the previous line's indentation after Return. Colours are the views' own (layout formats), not part of the text,
// so they never enter the undo history. Each coloured run carries its component's name as the format property
// kModeProperty.
class SyntaxColorizer : public QObject {
    Q_OBJECT
public:
    static constexpr int kModeProperty = 0x100000 + 1;  // QTextFormat::UserProperty + 1

    // Registers the colour defaults in settings and colours the view's whole text.
    SyntaxColorizer(QPlainTextEdit *textView, const QString &definitionName, UserDefaults *settings,
                    QObject *parent = nullptr);

    bool autoSyntaxColoring() const { return m_autoSyntaxColoring; }
    void setAutoSyntaxColoring(bool on) { m_autoSyntaxColoring = on; }
    bool maintainIndentation() const { return m_maintainIndentation; }
    void setMaintainIndentation(bool on) { m_maintainIndentation = on; }

    // Colours the characters [from, to) with the definition read now.
    void recolorRange(int from, int to);
    void recolorAll();

    // The component name the character at position was coloured by ("" for plain text).
    QString modeAt(int position) const;

private:
    void processEditing(int position, int removed, int added);
    void keepIndentation(int breakPosition);
    qint16 styleIndex(const SyntaxRun &run);
    void applyToBlocks(int from, int to);

    QPointer<QPlainTextEdit> m_textView;
    QString m_definitionName;
    UserDefaults *m_settings;
    bool m_autoSyntaxColoring = true;
    bool m_maintainIndentation = true;
    bool m_syntaxColoringBusy = false;
    // Per character of the text, the index of its style in m_palette, or -1.
    std::vector<qint16> m_styles;
    QList<SyntaxRun> m_palette;  // start and length unused: colour and mode only
    QHash<QString, qint16> m_paletteIndex;
};

} // namespace keft
