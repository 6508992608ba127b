#pragma once

class QAbstractButton;

namespace keft {

// Translates a button's tool tip and, unless it shows only an image, its title through the string table. A
// button is translated once, whoever asks first (the button itself or the container laying it out).
void localizeButton(QAbstractButton &button);

} // namespace keft
