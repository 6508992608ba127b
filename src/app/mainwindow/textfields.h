#pragma once

#include <QString>

class QWidget;

namespace keft {

// The fields in which Return starts a new line (addresses, notes and the other texts of several lines); in every
// other field Return ends editing.
bool insertsLineBreak(const QString &outletName);

// A text field for the outlet: a plain text editor where Return inserts a line break (Tab still moves on), a
// line edit otherwise. Named by the outlet, with `label` as its accessible name.
QWidget *makeTextField(const QString &outletName, const QString &label, QWidget *parent = nullptr);

QString fieldText(const QWidget *field);
void setFieldText(QWidget *field, const QString &text);

} // namespace keft
