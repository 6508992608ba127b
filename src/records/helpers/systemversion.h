#pragma once

namespace keft {

// Whether the desktop draws the flat modern control styles. Every desktop Keft runs on does; the answer stays a
// named function because the shadow text field chooses its background by it.
constexpr bool isYosemiteAndAbove()
{
    return true;
}

} // namespace keft
