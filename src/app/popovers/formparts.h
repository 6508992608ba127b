#pragma once

#include <QString>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace keft {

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
// Labels the three tax boxes with the taxes' titles from the settings ("Tax 1" … where a title is missing).
void labelTaxBoxes(QCheckBox *const (&boxes)[3], const UserDefaults &defaults);

} // namespace keft
