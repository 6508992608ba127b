#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QWidget;

namespace keft {

class Record;

// What else must follow when a field of the document changes: the list's row only, the list's order and filter
// (the date), or the list figures (the paid amount).
enum class EditEffect { Repaint, Rearrange, Figures };

// Two-way bindings of the document's attributes to the fields of the tabs. A field shows the attribute's value
// and hands an edit to the writer when editing ends (Return or focus leaving a line, focus leaving a text of
// several lines, or commitEditing()); dates and amounts that do not parse keep the old value and report why.
class DocumentBindings : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Text, Date, Amount };
    using Writer = std::function<void(Record &document, const QString &attribute, const QVariant &value,
                                      EditEffect effect)>;

    explicit DocumentBindings(Writer writer, QObject *parent = nullptr);

    // Whether a field follows the document's lock: a sent invoice's printed texts are read only until its status
    // is set back to created; what happens after sending (payment, dispatch) stays open.
    enum class Lock { WhenSent, Never };

    // `field` is a QLineEdit or QPlainTextEdit; `label` names the value in messages.
    void bind(QWidget *field, const QString &attribute, Kind kind, EditEffect effect, const QString &label,
              Lock lock = Lock::WhenSent);

    // Shows `document` (none: empty, disabled fields); edits not yet handed over are dropped.
    void setDocument(Record *document);
    Record *document() const { return m_document; }
    // Shows the document's current values in every field the user is not in the middle of editing.
    void refresh();
    // Hands every edit not yet handed over to the writer.
    void commitEditing();

    static QString displayDate(const QVariant &value);
    static QString displayAmount(double value);

signals:
    // A typed value was refused; `reason` says why, for the user.
    void refused(const QString &reason);
    void accepted();

private:
    struct Binding
    {
        QPointer<QWidget> field;
        QString attribute;
        Kind kind;
        EditEffect effect;
        QString label;
        Lock lock;
        bool edited = false;
    };

    bool eventFilter(QObject *watched, QEvent *event) override;
    Binding *bindingOf(const QObject *field);
    QString display(const Binding &binding) const;
    void show(Binding &binding);
    void commit(Binding &binding);
    void showLock(Binding &binding);
    bool isLocked(const Binding &binding) const;

    Writer m_writer;
    std::vector<Binding> m_bindings;
    Record *m_document = nullptr;
    bool m_showing = false;
};

} // namespace keft
