#pragma once

#include <QString>

namespace keft {

// A menu text as a label shows it: without the "&" that marks its letter for Alt ("&&" stands for one "&").
QString withoutMnemonic(const QString &text);

} // namespace keft
