#pragma once

#include <QFont>
#include <QString>

namespace keft {

// The account book's faces, chosen here only. Helvetica Neue is not on Linux: Liberation Sans has Helvetica's
// metrics, so the columns fall as they were drawn; its light and ultra-light faces become DejaVu Sans
// ExtraLight (weight 200, from fonts-dejavu-extra). Both come from Debian packages that ./dev installs.
inline QString accountBookFamily() { return QStringLiteral("Liberation Sans"); }
inline QString accountBookLightFamily() { return QStringLiteral("DejaVu Sans"); }

inline QFont accountBookLightFont(double points)
{
    QFont font(accountBookLightFamily());
    font.setPointSizeF(points);
    font.setWeight(QFont::ExtraLight);
    return font;
}

} // namespace keft
