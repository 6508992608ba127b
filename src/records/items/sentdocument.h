#pragma once

namespace keft {

class Session;

// A document that counts as sent refuses edits: shows the application's refusal and returns true.
bool refuseEditingSentDocument(Session &session);

} // namespace keft
