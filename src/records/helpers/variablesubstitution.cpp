/*
 * Forwards page variables to a view only when it implements VariableSubstituting; a null view or
 * any other view is ignored.
 */
#include "records/helpers/variablesubstitution.h"

#include <QObject>

namespace keft {

void substituteVariables(QObject *view, const QVariantMap &variables)
{
    if (auto *target = dynamic_cast<VariableSubstituting *>(view))
        target->substituteVariables(variables);
}

} // namespace keft
