#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace keft {

class Alerts;
class Clock;
class FilePanels;
class Log;
class Record;
class UserDefaults;

// What the e-invoice actions work with besides the document.
struct EvoiceEnvironment
{
    UserDefaults &defaults;
    const Clock &clock;
    Alerts &alerts;
    FilePanels &filePanels;
    Log &log;
    QString workingFolder; // where the file for the mail is written
    // Recomputes the document and the list totals (the main list re-sorts); provided by the caller.
    std::function<void(Record &invoice)> recalculate;
};

// Recomputes the document, then checks it (see evoiceRequirementFailure). On NO, `failure` tells why.
bool isEvoiceActionPossible(Record &invoice, const EvoiceEnvironment &env, QString *failure = nullptr);

// "<supplier legal name> - <title> - <number>.xml" as one file name: path separators and control characters
// in the parts are replaced.
QString evoiceFileName(const Record &invoice, const UserDefaults &defaults);

// Save: checks the document (and shows the requirements alert when it fails), then writeEvoiceXMLToDisk.
// Returns whether the file was written.
bool exportEvoiceAction(Record &invoice, const EvoiceEnvironment &env);
// Asks for the file with the save panel and writes the e-invoice there, replacing the file atomically. A
// cancelled panel writes nothing and marks nothing; a failed write is shown; after a written file the invoice is
// marked sent (see markEvoiceSent).
bool writeEvoiceXMLToDisk(Record &invoice, const EvoiceEnvironment &env);

// Mail: checks the document like the save, then writes the e-invoice into the working folder (created, private
// to the user, when missing) under evoiceFileName and marks the invoice sent. Returns the written file's path for
// the mail hand-off, or nothing when the check or the write failed (both shown).
std::optional<QString> mailEvoiceAction(Record &invoice, const EvoiceEnvironment &env);
// The same without the marking, for a caller that marks only once the mail program has taken the file.
std::optional<QString> writeEvoiceForMail(Record &invoice, const EvoiceEnvironment &env);

// After its e-invoice was written: an invoice (not a quote) that is still "created" becomes "sent" when the
// setting markInvoiceAsSent is on, and is recomputed. A status beyond sent (overdue, paid) is kept.
void markEvoiceSent(Record &invoice, const EvoiceEnvironment &env);

} // namespace keft
