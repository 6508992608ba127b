/*
 * Collects changes into undoable steps: record buffers them while a group is open, endGroup seals
 * the outermost group into one step, and stepBack and stepForward move m_index across m_steps.
 */
#include "records/store/undohistory.h"

namespace keft {

void UndoHistory::push(Step step)
{
    m_steps.resize(m_index); // a new step drops what could have been redone
    m_steps.push_back(std::move(step));
    m_index = m_steps.size();
}

void UndoHistory::endGroup()
{
    // Only the outermost endGroup pushes, and an empty group pushes nothing.
    if (m_groupDepth == 0 || --m_groupDepth > 0 || m_open.empty())
        return;
    push(std::move(m_open));
    m_open.clear();
}

void UndoHistory::record(Change change)
{
    if (!m_recording)
        return;
    if (m_groupDepth > 0)
        m_open.push_back(std::move(change));
    else
        push(Step{std::move(change)});
}

const UndoHistory::Step *UndoHistory::stepBack()
{
    return canUndo() ? &m_steps[--m_index] : nullptr;
}

const UndoHistory::Step *UndoHistory::stepForward()
{
    return canRedo() ? &m_steps[m_index++] : nullptr;
}

void UndoHistory::clear()
{
    m_steps.clear();
    m_index = 0;
    m_open.clear();
}

} // namespace keft
