#pragma once

#include <QDialog>

class QProgressBar;

namespace keft {

// The sheet the accounting import shows while it writes its PDFs: a dark pane with a spinner over the main
// window, modal to the whole application, since Keft quits when the import is done.
class GeneratingSheet : public QDialog
{
    Q_OBJECT
public:
    explicit GeneratingSheet(QWidget *parent = nullptr);

    QProgressBar *progressIndicator() const { return m_spinner; }
    void startAnimation();
    void stopAnimation();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QProgressBar *m_spinner;
};

} // namespace keft
