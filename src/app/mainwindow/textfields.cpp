/*
 * Decides from the outlet name alone whether a field takes several lines, and builds the matching
 * Qt editor. fieldText and setFieldText then tell the two editor kinds apart by qobject_cast, so
 * callers never need to know which kind a field turned out to be. Any other widget reads as an
 * empty string and ignores writes.
 */
#include "app/mainwindow/textfields.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

namespace keft {

bool insertsLineBreak(const QString &outletName)
{
    // Built once, on the first call. Names must match exactly, case included; an outlet missing
    // here gets a single-line edit.
    static const QSet<QString> fields = {
        QStringLiteral("addressView"), QStringLiteral("notesView"), QStringLiteral("templateNotesField"),
        QStringLiteral("conditionsView"), QStringLiteral("footerView"), QStringLiteral("addressViewPopover"),
        QStringLiteral("clientNumberView"), QStringLiteral("clientNumberViewPopover"),
        QStringLiteral("itemPopoverNoteView"), QStringLiteral("shippingPopoverNoteView"),
        QStringLiteral("assiContactField"), QStringLiteral("reminderConditionsField"),
        QStringLiteral("reminderFooterField"), QStringLiteral("miscView"), QStringLiteral("reminderMiscField"),
        QStringLiteral("itemSubTitleViewPopover"), QStringLiteral("itemSubTitleViewSheet"),
        // The delivery slip's texts are the reminder's counterparts; a user expects them to behave alike.
        QStringLiteral("slipConditionsField"), QStringLiteral("slipFooterField"), QStringLiteral("slipMiscField")};
    return fields.contains(outletName);
}

QWidget *makeTextField(const QString &outletName, const QString &label, QWidget *parent)
{
    QWidget *field;
    if (insertsLineBreak(outletName)) {
        auto *editor = new QPlainTextEdit(parent);
        // Without this, Tab would type a tab character into the editor instead of moving focus to
        // the next field.
        editor->setTabChangesFocus(true);
        // Three lines of the editor's font plus 12 pixels. For example, a line spacing of 16 gives
        // a minimum height of 60.
        editor->setMinimumHeight(editor->fontMetrics().lineSpacing() * 3 + 12);
        field = editor;
    } else {
        field = new QLineEdit(parent);
    }
    field->setObjectName(outletName);
    field->setAccessibleName(label);
    return field;
}

QString fieldText(const QWidget *field)
{
    if (auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (auto *editor = qobject_cast<const QPlainTextEdit *>(field))
        return editor->toPlainText();
    // A null field also ends here, because qobject_cast of null yields null.
    return {};
}

void setFieldText(QWidget *field, const QString &text)
{
    // A widget of neither kind reads as empty, so writing empty text to it returns here; any other
    // text passes both casts and changes nothing.
    if (fieldText(field) == text)
        return; // keeps the cursor where the user left it
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->setText(text);
    else if (auto *editor = qobject_cast<QPlainTextEdit *>(field))
        editor->setPlainText(text);
}

} // namespace keft
