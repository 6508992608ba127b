#pragma once

#include "records/session/listcontroller.h"

#include <QObject>
#include <QString>

namespace keft {

class Alerts;
class Record;
class Session;

// The preferences' library of designs: every Design of the store, sorted by title as plain case-sensitive text
// (the main window's design list sorts the same way, so the stored "selectedDesign" index names the same design
// in both), with adding from the new-design templates, deleting after a question, marking the default, and
// design files (".design": a keyed archive {"designDic": the design's record dictionary}). Panels go through the
// session's services; questions and failures through `alerts`, the window's that shows the library (the session's
// when none is given).
class DesignLibrary : public QObject {
    Q_OBJECT
public:
    // What "selectedDesign" holds when no design is selected.
    static constexpr qint64 kNotFound = ListController::kNotFound;

    explicit DesignLibrary(Session &session, QObject *parent = nullptr, Alerts *alerts = nullptr);

    ListController designsController;

    // Reads the store's designs again (call when the store changes).
    void reload();

    // A design from the templates, titled "New Design", selected; the window then edits its title.
    Record *addDesign();
    // Asks first; deletes the selected design when the user confirms.
    void deleteDesign();
    void makeDefaultDesign();
    // Through the open and save panels. A file that is no design adds nothing, and the user is told why.
    Record *importDesign();
    void exportDesign();

    // Without panels, for the above and for tests.
    Record *importDesignFile(const QString &path, QString *error);
    bool exportDesignFile(const Record &design, const QString &path, QString *error);

    // "selectedDesign" = the list's selection index, or kNotFound.
    void storeSelection();

signals:
    // A confirmed deletion has ended: the list and its selection are new. The question is answered after
    // deleteDesign() returned, so a view learns of it only here.
    void designDeleted();

private:
    Alerts &alerts() const;

    Session &m_session;
    Alerts *m_alerts;
};

} // namespace keft
