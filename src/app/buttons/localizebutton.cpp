/*
 * Translates a button's tool tip and title at most once, marking the button with a dynamic
 * property so later calls return at once. The translated title also becomes the accessible name.
 */
#include "app/buttons/localizebutton.h"

#include "records/helpers/localizedstring.h"

#include <QAbstractButton>
#include <QVariant>

namespace keft {

namespace {
const char kLocalized[] = "keftLocalized";
}

void localizeButton(QAbstractButton &button)
{
    if (button.property(kLocalized).toBool())
        return;
    button.setProperty(kLocalized, true);
    // An empty tool tip or title is left untouched rather than looked up in the string table.
    if (!button.toolTip().isEmpty())
        button.setToolTip(localizedString(button.toolTip()));
    if (!button.text().isEmpty()) {
        button.setText(localizedString(button.text()));
        button.setAccessibleName(button.text());
    }
}

} // namespace keft
