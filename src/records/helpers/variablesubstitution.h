#pragma once

#include <QVariantMap>

class QObject;

namespace keft {

// Views on a printed page whose text holds tags such as "<pageNumber/>" implement this to fill them in.
class VariableSubstituting
{
public:
    virtual ~VariableSubstituting() = default;
    virtual void substituteVariables(const QVariantMap &variables) = 0;
};

// Passes the variables to `view` when it fills in tags and ignores every other view, so a page can hand them to
// all its subviews without asking what they are.
void substituteVariables(QObject *view, const QVariantMap &variables);

} // namespace keft
