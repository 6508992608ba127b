#include "app/services/sheetframe.h"

#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>

namespace keft {

namespace {

// Drawn above the sheet's own widgets, so no child covers the line; clicks go through it.
class SheetFrame : public QWidget
{
public:
    SheetFrame(QDialog &sheet, QWidget *window)
        : QWidget(&sheet)
        , m_window(window)
    {
        setObjectName(QStringLiteral("sheetFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        sheet.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            setGeometry(parentWidget()->rect());
            raise();
            placeOverWindow();
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    void placeOverWindow()
    {
        if (!m_window || !m_window->isVisible())
            return;
        QWidget *sheet = parentWidget();
        const QRect window = m_window->geometry();
        int top = window.top();
        if (auto *main = qobject_cast<QMainWindow *>(m_window.data()); main && main->centralWidget())
            top = main->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
        sheet->move(window.center().x() - sheet->width() / 2, top);
    }

    QPointer<QWidget> m_window;
};

} // namespace

void dressAsSheet(QDialog &sheet, QWidget *window)
{
    QPalette palette = sheet.palette();
    QColor background = palette.color(QPalette::Window);
    background.setAlpha(255);
    palette.setColor(QPalette::Window, background);
    sheet.setPalette(palette);
    sheet.setAutoFillBackground(true);
    new SheetFrame(sheet, window);
}

} // namespace keft
