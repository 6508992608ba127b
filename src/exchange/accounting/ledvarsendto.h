#pragma once

#include <QList>
#include <QString>

namespace keft {

class Record;
class Session;

// What the send-to sheet shows for the chosen application.
struct SendToTarget
{
    QString imageName;   // "LedvarIcon" or "BrimsellPROIcon"
    QString infoText;
    QString webPage;     // the link button's tool tip
};

// The older way to the accounting applications: a list file of the invoices of a range and kind in the working
// folder, opened with the application registered for its extension. The range and kind live in the settings.
class LedvarSendTo
{
public:
    LedvarSendTo(Session &session, QString workingFolder);

    // Tag 0 Ledvar, any other Brimsell: the range spans the listed invoices, then the filter runs.
    SendToTarget sendToLedvar(qint64 tag);
    // The listed invoices of the stored range (as stored, times of day included) and kind.
    void doTheFilter();
    // Writes the list file and opens it; a failed write (nothing is opened then) or open is shown. The sheet ends
    // afterwards in every case.
    void closeLedvarSheet();
    // Sending is obsolete: says so.
    void newLedvarImportHint();

    // "brimsellExport.ldvkeft" for Ledvar, "brimsellExport.brimskeft" for Brimsell.
    QString sendToFilePath() const;
    // The invoices the list file will hold, as the last filter chose them.
    const QList<Record *> &selection() const { return m_selection; }

private:
    Session &m_session;
    QString m_workingFolder;
    QList<Record *> m_selection;
    bool m_toBrimsell = false;
};

} // namespace keft
