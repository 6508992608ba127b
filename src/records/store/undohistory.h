#pragma once

#include <QVariant>

#include <vector>

namespace keft {

class Record;

// One change of the object context, enough to take it back and to make it again.
struct Change
{
    enum Type { Attribute, ToOne, Insert, Delete } type;
    Record *record;
    int index = -1;
    QVariant before{}, after{};
    Record *beforeTarget = nullptr, *afterTarget = nullptr;
};

// The undo and redo stacks of the context. Changes made between beginGroup() and endGroup() form one step; a
// change outside a group is a step of its own. Replaying a step records nothing.
class UndoHistory
{
public:
    using Step = std::vector<Change>;

    void beginGroup() { ++m_groupDepth; }
    void endGroup();
    void record(Change change);

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < m_steps.size(); }
    // The step to take back or to make again, moving the position; null when there is none.
    const Step *stepBack();
    const Step *stepForward();
    void clear();

    // While off, changes are not recorded: they are being replayed, or they are not the user's to take back.
    void setRecording(bool recording) { m_recording = recording; }

private:
    void push(Step step);

    std::vector<Step> m_steps;
    size_t m_index = 0;
    Step m_open;
    int m_groupDepth = 0;
    bool m_recording = true;
};

} // namespace keft
