#pragma once

#include <QString>
#include <QStringView>

namespace keft {

// The text with only its letters, marks and digits of any script (Unicode categories L, M and N), for use in
// file names: "RE-2024/07-3" gives "RE2024073", "Müller № ٣" gives "Müller٣".
QString fileURLString(QStringView text);

} // namespace keft
