#pragma once

#include <QString>

namespace keft {

// What the document commands do to the main window's widgets; the main window implements it, tests record it.
class DocumentWindow
{
public:
    virtual ~DocumentWindow() = default;
    // The filter button shows the named image ("torchGlow" or "torchTemplate").
    virtual void showFilterImage(const QString &imageName) = 0;
    // Selects the toolbar item "addressItem" and shows the first tab.
    virtual void showAddressTab() = 0;
    virtual void focusClientName() = 0;
    virtual void focusDocumentList() = 0;
    virtual void focusDispatchNumber() = 0;
    // The address popover's client-number field shows `number`.
    virtual void showPopoverClientNumber(const QString &number) = 0;
};

} // namespace keft
