#pragma once

#include "app/popovers/perform.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace keft {

class Session;

// The discount popover: on or off, a fixed amount or a percentage, its value, title and subtitle. OK writes them
// into the current document and computes it again; Cancel leaves the document as it was.
class DiscountPopover : public QWidget
{
    Q_OBJECT
public:
    DiscountPopover(Session &session, Perform perform, QWidget *parent = nullptr);

    void prepare();
    // Writes the fields into the current document and computes it; false (nothing written) for a value that is no
    // number.
    bool closeDiscountPopover();

signals:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Session &m_session;
    Perform m_perform;
    QCheckBox *m_enabled;
    QComboBox *m_kind;
    QLineEdit *m_value;
    QWidget *m_title;
    QWidget *m_subtitle;
    QCheckBox *m_hasSubtitle;
    QLabel *m_hint;
};

} // namespace keft
