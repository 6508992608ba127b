#pragma once

#include "exchange/accounting/ledvarsendto.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;

namespace keft {

class Desktop;
class UserDefaults;

// The send-to sheet: the accounting application's icon and name, the range and kind of the invoices (kept in
// the settings for the next time), how their items go out and how many invoices that is. OK writes the list file
// and opens it; the sheet ends in every case.
class SendToSheet : public QDialog
{
    Q_OBJECT
public:
    SendToSheet(LedvarSendTo &sendTo, const SendToTarget &target, UserDefaults &defaults, Desktop &desktop,
                QWidget *parent);

private:
    // The range and kind controls: the new values go into the settings and the invoices are counted again.
    void doTheLedvarFilter();
    void showCount();
    void closeLedvarSheet();

    LedvarSendTo &m_sendTo;
    UserDefaults &m_defaults;
    QDateEdit *m_begin;
    QDateEdit *m_end;
    QComboBox *m_kind;
    QLabel *m_count;
};

} // namespace keft
