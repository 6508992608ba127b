#pragma once

#include "records/clients/addressform.h"

namespace keft {

struct Contact;
class Session;

class AddressView
{
public:
    virtual ~AddressView() = default;
    virtual void closeAddressPopover() {}
    virtual void focusSubjectField() {}
};

// Fills the form from the person picked in the contacts picker (null: none picked): buyer fields and prefills, the
// address text through the address pattern, the e-mail, and the client's first and last name. A card that could
// not be read sets the form's unreadableCard and gives no values; any other pick clears it.
void selectAddressRecord(Session &session, AddressForm &form, const Contact *picked);

// The client of the current document: confirming the address popover, taking a client from the catalogue and
// opening the user's contacts program.
class ClientActions
{
public:
    ClientActions(Session &session, AddressView &view);

    // Writes the form into the current document and remembers the client unless its address text is known.
    void selectAddress(const AddressForm &form);
    void selectRecentAdress();
    void contactsButtonAction();

private:
    Session &m_session;
    AddressView &m_view;
};

} // namespace keft
