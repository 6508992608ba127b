#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class QWidget;

namespace keft {

// The sheets of one window, shown one at a time: Qt would stack two window-modal dialogs on top of each other,
// the user expects the second to appear once the first is answered. A sheet also waits while an
// application-modal dialog is up, which would otherwise keep the user from answering it.
class SheetQueue : public QObject
{
    Q_OBJECT
public:
    // The queue of `window`'s top-level window, created on first use and destroyed with the window. Without a
    // window, the application's queue of application-modal sheets.
    static SheetQueue *of(QWidget *window);

    // Takes the dialog (parented to the window) and opens it as soon as the sheets before it are gone. A finished
    // sheet is deleted on the next turn of the event loop, after every handler of `finished` has run, and the
    // next sheet opens after that.
    void present(QDialog *sheet);
    // A sheet its owner keeps and shows again: `open` shows it once the sheets before it are gone, and the next
    // sheet opens once it is hidden. Asked for again while it is up, it is opened again in its place.
    void presentKept(QDialog *sheet, std::function<void()> open);

    QDialog *current() const { return m_current; }
    std::size_t waiting() const { return m_waiting.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QPointer<QDialog> sheet;
        std::function<void()> open; // empty: a sheet the queue owns
    };

    explicit SheetQueue(QObject *owner, bool windowModal);
    void enqueue(Entry entry);
    void showNext();
    void showNextLater();
    bool waitForApplicationModal();

    bool m_windowModal;
    QPointer<QDialog> m_current;
    bool m_currentKept = false;
    QPointer<QWidget> m_blocker;
    std::deque<Entry> m_waiting;
};

} // namespace keft
