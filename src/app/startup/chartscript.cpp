#include "app/startup/chartscript.h"

#include <QFile>
#include <QFileInfo>

namespace keft {

QString installChartScript(const QString &scriptPath, const QString &resource)
{
    // A copy out of the resources is read-only, like its source; the file must stay replaceable.
    if (!QFileInfo::exists(scriptPath) && QFile::copy(resource, scriptPath))
        QFile::setPermissions(scriptPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace keft
