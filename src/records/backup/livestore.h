#pragma once

#include <QString>

#include <functional>

namespace keft {

class ObjectContext;

// The live store as the restores need it; the store-location code supplies it. Replacing the store means closing
// its context, swapping the files and opening a new context, which reopen() hands to the session.
struct LiveStore
{
    std::function<QString()> path;         // the store file
    std::function<void()> close;           // closes the context; the session holds none until reopen()
    std::function<ObjectContext *()> reopen; // opens the store at path() again; null when it cannot be opened
    std::function<void()> stepTaken;       // optional: called after each step of a swap (tests stop there)
};

} // namespace keft
