#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <deque>

class QWidget;

namespace keft {

// The sheets of one window, shown one at a time: Qt would stack two window-modal dialogs on top of each other,
// the user expects the second to appear once the first is answered.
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

    QDialog *current() const { return m_current; }
    std::size_t waiting() const { return m_waiting.size(); }

private:
    explicit SheetQueue(QObject *owner, bool windowModal);
    void showNext();

    bool m_windowModal;
    QPointer<QDialog> m_current;
    std::deque<QPointer<QDialog>> m_waiting;
};

} // namespace keft
