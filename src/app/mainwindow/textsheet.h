#pragma once

#include "render/html/rendermode.h"

#include <QDialog>

#include <array>

class QAbstractButton;

namespace keft {

class Record;
class UserDefaults;

// The payment-reminder and delivery-slip sheets: the title, conditions, miscellaneous and footer texts of the
// rendering, filled from the settings when the sheet opens. OK sends the sheet's rendering command.
class TextSheet : public QDialog
{
    Q_OBJECT
public:
    enum Kind { Reminder, Slip };
    TextSheet(Kind kind, QWidget *parent);

    // Fills the four fields from the settings, each empty when its setting is missing; a reminder of a partly paid
    // `document` states the amount still due before its conditions.
    void fill(const UserDefaults &defaults, const Record *document);
    // What the four fields hold now.
    ModeTexts texts() const;

signals:
    void okClicked();
    void cancelClicked();

private:
    Kind m_kind;
    // Title, conditions, miscellaneous, footer.
    std::array<QWidget *, 4> m_fields{};
};

} // namespace keft
