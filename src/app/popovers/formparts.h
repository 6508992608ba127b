#pragma once

#include <QString>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace keft {

class Record;
class UserDefaults;

// The parts every popover and sheet form is built from, named by their outlet with their label as accessible name.

// A line edit, or a text of several lines where Return breaks the line, added to `form` under `label`.
QWidget *addTextRow(QFormLayout *form, const char *outlet, const char *label);
QLineEdit *addNumberRow(QFormLayout *form, const char *outlet, const char *label);
QCheckBox *addCheckRow(QFormLayout *form, const char *outlet, const char *label);
// A form with labels on the right, fields growing to the popover's width.
QFormLayout *makeForm();
QPushButton *makeButton(const char *outlet, const char *label, QWidget *parent);
// The red line that says why a typed value was refused; hidden until then.
QLabel *makeHint(QWidget *parent);
QLabel *makeHeading(const QString &text, QWidget *parent);
// The three tax boxes, outlets "<prefix>1Button" to "<prefix>3Button", without labels yet.
void addTaxRows(QFormLayout *form, const char *prefix, QCheckBox *(&boxes)[3]);
// What a tax box says: the tax's title and the rate it charges, "USt. 19 %", so that two taxes of one title are
// told apart. `fraction` is the stored rate (0.19), shown in the user's locale with up to three decimals; a tax
// without a title is "Tax `n`".
QString taxBoxText(const QString &title, int n, double fraction);
// The boxes named as the settings call taxes 1 to 3, at the rates they charge a new line of `document` (without a
// document: the settings' rates).
void labelTaxBoxes(QCheckBox *const (&boxes)[3], const UserDefaults &defaults, const Record *document);
// The boxes named after an existing line's own titles and rates.
void labelTaxBoxes(QCheckBox *const (&boxes)[3], const Record &item);
// Whether a change of this setting changes what the tax boxes say.
bool namesTaxBoxes(const QString &settingKey);

} // namespace keft
