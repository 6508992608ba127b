#pragma once

#include "records/store/objectcontext.h"

namespace keft {

// Makes the changes of one operation a single undo step of `context` (nothing when it is null); inside an
// operation that already groups its changes they join that group.
class UndoStep
{
public:
    explicit UndoStep(ObjectContext *context)
        : m_context(context)
    {
        if (m_context)
            m_context->beginUndoGroup();
    }
    ~UndoStep()
    {
        if (m_context)
            m_context->endUndoGroup();
    }
    UndoStep(const UndoStep &) = delete;
    UndoStep &operator=(const UndoStep &) = delete;

private:
    ObjectContext *m_context;
};

} // namespace keft
