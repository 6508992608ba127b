#pragma once

#include <QString>

namespace keft {

// The report's chart script as the application ships it (Chart.js, embedded at build time).
inline const QString kChartScriptResource = QStringLiteral(":/charts/charts.js");

// Copies the shipped chart script to `scriptPath` unless a file is there already (the user's copy is kept),
// then reads the file at `scriptPath` as UTF-8; "" when it cannot be read.
QString installChartScript(const QString &scriptPath, const QString &resource = kChartScriptResource);

} // namespace keft
