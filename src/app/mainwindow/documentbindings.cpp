/*
 * Keeps each bound field in step with an attribute of the shown document. bind records a Binding
 * and hooks the field's signals to mark it edited and to commit it. show writes the formatted
 * value into the field. commit parses the field's text and hands a changed value to the writer, or
 * it restores the field and emits refused. setDocument and refresh redraw values and lock states,
 * and each Binding's edited flag tells which fields still hold the user's pending text.
 */
#include "app/mainwindow/documentbindings.h"

#include "app/mainwindow/textfields.h"
#include "app/popovers/typednumber.h"
#include "app/transformers/valuetransformers.h"
#include "records/helpers/localizedstring.h"
#include "records/store/record.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include <optional>

namespace keft {

namespace {

// The date typed in the user's short format, or in the ISO form; a two-digit year is taken in this century.
std::optional<QDate> parseDate(const QString &text)
{
    // Formats are tried in order: the locale's short and long forms, then ISO, then dotted
    // day-month forms; the first that parses wins.
    const QLocale locale;
    const QString trimmed = text.trimmed();
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    for (const QString &format : {shortFormat, locale.dateFormat(QLocale::LongFormat), QStringLiteral("yyyy-MM-dd"),
                                  QStringLiteral("d.M.yyyy"), QStringLiteral("d.M.yy")}) {
        QDate date = locale.toDate(trimmed, format);
        if (!date.isValid())
            continue;
        // Qt reads a two-digit year into the 1900s, so any format without yyyy moves such a year
        // on by 100: 25 read as 1925 becomes 2025.
        if (!format.contains(QLatin1String("yyyy")) && date.year() < 2000)
            date = date.addYears(100);
        return date;
    }
    return std::nullopt;
}

} // namespace

DocumentBindings::DocumentBindings(Writer writer, QObject *parent)
    : QObject(parent)
    , m_writer(std::move(writer))
{
}

QString DocumentBindings::displayDate(const QVariant &value)
{
    const QDateTime date = value.toDateTime();
    // Shows the date in local time, in the short format; a value that is no valid date time shows
    // as empty.
    return date.isValid() ? QLocale().toString(date.toLocalTime().date(), QLocale::ShortFormat) : QString();
}

QString DocumentBindings::displayAmount(double value)
{
    return QLocale().toString(value, 'f', 2);
}

void DocumentBindings::bind(QWidget *field, const QString &attribute, Kind kind, EditEffect effect,
                            const QString &label, Lock lock)
{
    m_bindings.push_back({field, attribute, kind, effect, label, lock});
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        // Each signal looks its binding up by field instead of capturing it, since a later
        // push_back may move the vector's elements. textEdited fires only for typing, so show
        // never marks a line as edited.
        connect(line, &QLineEdit::textEdited, this, [this, line] {
            if (Binding *b = bindingOf(line))
                b->edited = true;
        });
        connect(line, &QLineEdit::editingFinished, this, [this, line] {
            if (Binding *b = bindingOf(line))
                commit(*b);
        });
    } else if (auto *editor = qobject_cast<QPlainTextEdit *>(field)) {
        // textChanged also fires when show sets the text, which m_showing screens out; a text of
        // several lines is committed on focus out, in eventFilter.
        connect(editor, &QPlainTextEdit::textChanged, this, [this, editor] {
            if (Binding *b = bindingOf(editor); b && !m_showing)
                b->edited = true;
        });
    }
    field->installEventFilter(this);
    // Fields stay disabled until setDocument gives them a document.
    field->setEnabled(false);
}

DocumentBindings::Binding *DocumentBindings::bindingOf(const QObject *field)
{
    for (Binding &b : m_bindings)
        if (b.field == field)
            return &b;
    return nullptr;
}

bool DocumentBindings::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && qobject_cast<QPlainTextEdit *>(watched))
        if (Binding *b = bindingOf(watched))
            commit(*b);
    // Typing into a locked field tells why nothing is written, as the popovers of a sent document do.
    if (event->type() == QEvent::KeyPress)
        if (Binding *b = bindingOf(watched); b && isLocked(*b)) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Only keys that would type a printable character explain the lock; the event goes on
            // to the field in every case.
            if (!key->text().isEmpty() && key->text().at(0).isPrint())
                emit refused(localizedString("The selected invoice is marked as already sent. If you really need "
                                             "to make changes, please set its status back to 'Created' first. Then "
                                             "you will also be able to resend the modified invoice."));
        }
    return QObject::eventFilter(watched, event);
}

bool DocumentBindings::isLocked(const Binding &binding) const
{
    // Locked only for a WhenSent binding while a document is shown and
    // invoiceSentToBoolTransformer gives false for it.
    return binding.lock == Lock::WhenSent && m_document && !invoiceSentToBoolTransformer(m_document);
}

void DocumentBindings::showLock(Binding &binding)
{
    if (!binding.field)
        return;
    const bool locked = isLocked(binding);
    if (auto *line = qobject_cast<QLineEdit *>(binding.field.data()))
        line->setReadOnly(locked);
    else if (auto *editor = qobject_cast<QPlainTextEdit *>(binding.field.data()))
        editor->setReadOnly(locked);
}

QString DocumentBindings::display(const Binding &binding) const
{
    if (!m_document)
        return {};
    switch (binding.kind) {
    case Kind::Date:
        return displayDate(m_document->value(binding.attribute));
    case Kind::Amount:
        return displayAmount(m_document->real(binding.attribute));
    case Kind::Text:
        break;
    }
    return m_document->text(binding.attribute);
}

void DocumentBindings::show(Binding &binding)
{
    if (!binding.field)
        return;
    // m_showing keeps the text set here from counting as an edit; clearing edited afterwards drops
    // any pending edit of this field.
    m_showing = true;
    setFieldText(binding.field, display(binding));
    m_showing = false;
    binding.edited = false;
}

void DocumentBindings::setDocument(Record *document)
{
    m_document = document;
    for (Binding &b : m_bindings) {
        show(b);
        showLock(b);
        if (b.field)
            b.field->setEnabled(document != nullptr);
    }
}

void DocumentBindings::refresh()
{
    // A document deleted in the meantime is forgotten, so the fields show empty.
    if (m_document && m_document->isDeleted())
        m_document = nullptr;
    for (Binding &b : m_bindings) {
        // A field with a pending edit keeps the user's text; only its read-only state follows the
        // document.
        if (!b.edited)
            show(b);
        showLock(b);
    }
}

void DocumentBindings::commitEditing()
{
    for (Binding &b : m_bindings)
        if (b.edited)
            commit(b);
}

void DocumentBindings::commit(Binding &binding)
{
    if (!binding.edited || !binding.field)
        return;
    // Cleared first, so a second editingFinished for the same edit (Return, then focus leaving)
    // finds nothing to do; with no live document the edit is simply dropped.
    binding.edited = false;
    if (!m_document || m_document->isDeleted())
        return;
    if (isLocked(binding))
        return show(binding);
    const QString text = fieldText(binding.field);
    QVariant value = text;
    if (binding.kind == Kind::Date) {
        const std::optional<QDate> date = parseDate(text);
        if (!date) {
            show(binding);
            emit refused(localizedString("“%1” is not a date; the %2 stays as it was.").arg(text, binding.label));
            return;
        }
        const QDateTime old = m_document->date(binding.attribute);
        // The new date keeps the old value's local time of day, or noon when there was none, so
        // typing a date over one stored at 09:30 keeps 09:30.
        value = QDateTime(*date, old.isValid() ? old.toLocalTime().time() : QTime(12, 0));
    } else if (binding.kind == Kind::Amount) {
        const std::optional<double> amount = parseTypedNumber(text);
        if (!amount) {
            show(binding);
            emit refused(localizedString("“%1” is not a number; the %2 stays as it was.").arg(text, binding.label));
            return;
        }
        value = *amount;
    }
    // accepted is emitted for every value that parses, even an unchanged one, which is then not
    // written.
    emit accepted();
    if (value != m_document->value(binding.attribute))
        m_writer(*m_document, binding.attribute, value, binding.effect);
    // Showing again puts the stored value in display form, with two decimals for an amount and the
    // short format for a date.
    show(binding);
}

} // namespace keft
