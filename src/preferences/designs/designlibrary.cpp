/*
 * Keeps the preferences' list of Design records in designsController, whose content is every
 * Design fetched from the session's context, sorted by title. Adding, deleting and importing
 * change the store and then rearrange the controller. Its arrangedObjectsChanged signal makes the
 * session's designArrayController rearrange as well. Adding and deleting also save the context and
 * write the selection index to the defaults through storeSelection. Design files are read into a
 * dictionary and turned into a record, or written as a keyed archive holding the record's
 * dictionary under "designDic".
 */
#include "preferences/designs/designlibrary.h"

#include "records/dictionary/recorddictionary.h"
#include "records/helpers/exportfile.h"
#include "records/helpers/inputfile.h"
#include "records/helpers/localizedstring.h"
#include "records/plist/keyedarchive.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"
#include "render/seeding/designfile.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace keft {

namespace {

const QString kDesign = QStringLiteral("Design");
const QString kExtension = QStringLiteral("design");
// A design is three texts of a few kilobytes; a file far beyond that is refused before it is read.
constexpr qint64 kLargestDesignFile = 32 * 1024 * 1024;

// Reads a bundled template from the Qt resources; a missing one yields an empty QVariant instead
// of text.
QVariant templateText(const QString &name)
{
    QFile file(QStringLiteral(":/templates/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

DesignLibrary::DesignLibrary(Session &session, QObject *parent, Alerts *alerts)
    : QObject(parent), m_session(session), m_alerts(alerts)
{
    designsController.setSortKeys({{attr::title, true, false}});
    designsController.setContentSource([this] {
        ObjectContext *context = m_session.context();
        // Without an open context the list is empty rather than failing.
        return context ? context->fetchAll(kDesign) : QList<Record *>();
    });
    // The main window renders with its own list of the same designs, in the same order, and keeps its selection by
    // index: it follows every change made here, or it would list a deleted design and select by a stale place.
    connect(&designsController, &ListController::arrangedObjectsChanged, &m_session.designArrayController,
            &ListController::rearrange);
    // Fills the list once at construction; later store changes need reload().
    reload();
}

void DesignLibrary::reload() { designsController.rearrange(); }

Alerts &DesignLibrary::alerts() const
{
    return m_alerts ? *m_alerts : m_session.services().alerts;
}

Record *DesignLibrary::addDesign()
{
    ObjectContext *context = m_session.context();
    if (!context)
        return nullptr;
    Record *design = context->insert(kDesign);
    // A fresh UUID in upper case without braces, 36 characters, identifies the design.
    design->setValue(attr::uniqueID, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    design->setValue(attr::title, QStringLiteral("New Design"));
    design->setValue(attr::invoice, templateText(QStringLiteral("Invoice.htm")));
    design->setValue(attr::item, templateText(QStringLiteral("Item.htm")));
    design->setValue(attr::css, templateText(QStringLiteral("CSS.css")));
    design->setValue(attr::isDefault, false);
    // Rearranging first puts the new record among the arranged objects, so it can be selected. The
    // selection is stored only after saving, so the index refers to the sorted list.
    designsController.rearrange();
    designsController.setSelectedObjects({design});
    m_session.saveContext();
    storeSelection();
    return design;
}

void DesignLibrary::deleteDesign()
{
    const Alert alert{localizedString("Delete Design"),
                      localizedString("Deleting designs is permanent and cannot be undone. Do you really want to "
                                      "delete the selected design?"),
                      {localizedString("Delete"), localizedString("Cancel")}};
    // The design the user is asked about is the one deleted, whatever happens to the selection until the answer.
    const QList<Record *> selected = designsController.selectedObjects();
    // Captured now so that the answer deletes this record. With nothing selected it is null,
    // contains(nullptr) fails in the callback, and nothing is deleted.
    Record *design = selected.isEmpty() ? nullptr : selected.first();
    alerts().showSheet(alert, [this, design](int answer) {
        ObjectContext *context = m_session.context();
        // The answer arrives later, so every condition is checked again: only the default button
        // deletes, a context must still exist, and the design must still be listed and not already
        // deleted.
        if (answer != DefaultButton || !context || !designsController.arrangedObjects().contains(design)
            || design->isDeleted())
            return;
        // The index is taken before removal, so the selection can move to the row that follows.
        const int index = int(designsController.arrangedObjects().indexOf(design));
        context->remove(design);
        designsController.rearrange();
        // As an array controller does: the row that took the deleted one's place, else the last.
        const int count = int(designsController.arrangedObjects().size());
        // Deleting row 1 of 5 selects the new row 1, formerly row 2. Deleting row 4 of 5 leaves 4
        // rows and selects min(4, 3) = 3, the last row. An emptied list gets no selection.
        if (count > 0)
            designsController.setSelectionIndex(std::min(index, count - 1));
        m_session.saveContext();
        storeSelection();
        emit designDeleted();
    });
}

void DesignLibrary::makeDefaultDesign()
{
    const QList<Record *> selected = designsController.selectedObjects();
    // Every listed design is cleared first, so at most one ends up default; with no selection none
    // is. Nothing is saved here.
    for (Record *design : designsController.arrangedObjects())
        design->setValue(attr::isDefault, false);
    if (!selected.isEmpty())
        selected.first()->setValue(attr::isDefault, true);
}

Record *DesignLibrary::importDesignFile(const QString &path, QString *error)
{
    ObjectContext *context = m_session.context();
    InputFile file;
    // `error` must not be null. A missing context and an unreadable file both end here.
    if (!context || !file.open(path)) {
        *error = file.errorString();
        return nullptr;
    }
    // The size is checked before reading, and readAll is capped at the same limit in case the file
    // grows meanwhile.
    if (file.size() > kLargestDesignFile) {
        *error = localizedString("The file is too large for a design.");
        return nullptr;
    }
    QByteArray bytes;
    if (!file.readAll(kLargestDesignFile, &bytes)) {
        *error = file.errorString();
        return nullptr;
    }
    const QVariantMap dictionary = designDictionaryFromFile(bytes, error);
    // An empty dictionary counts as failure; the message is whatever designDictionaryFromFile
    // wrote to `error`.
    if (dictionary.isEmpty())
        return nullptr;
    Record *design = createManagedObjectFromDictionary(dictionary, *context, error);
    if (!design)
        return nullptr;
    // An imported design never arrives as the default. It is neither saved nor selected here.
    design->setValue(attr::isDefault, false);
    designsController.rearrange();
    return design;
}

Record *DesignLibrary::importDesign()
{
    const OpenPanelRequest request{localizedString("Import Keft Design"), {kExtension}, false, {}};
    const std::optional<QString> path = m_session.services().filePanels.askOpenPath(request);
    if (!path)
        return nullptr;
    QString error;
    Record *design = importDesignFile(*path, &error);
    if (!design)
        alerts().runModal({localizedString("The design could not be imported."),
                                              QFileInfo(*path).fileName() + QStringLiteral(": ") + error,
                                              {localizedString("OK")}});
    return design;
}

bool DesignLibrary::exportDesignFile(const Record &design, const QString &path, QString *error)
{
    QVariantMap dictionary = toDictionary(design);
    // Tags the record dictionary with its entity name, "Design".
    dictionary.insert(QStringLiteral("class"), kDesign);
    const QByteArray bytes = plist::archive(QVariantMap{{QStringLiteral("designDic"), dictionary}});
    // An empty archive is taken as failure before anything is written.
    if (bytes.isEmpty()) {
        *error = localizedString("The design could not be archived.");
        return false;
    }
    return writeExportFile(path, bytes, FileMode::UsersChoice, error);
}

void DesignLibrary::exportDesign()
{
    const QList<Record *> selected = designsController.selectedObjects();
    if (selected.isEmpty())
        return;
    const SavePanelRequest request{localizedString("Export Keft Design"), selected.first()->text(attr::title),
                                   {kExtension}, {}};
    std::optional<QString> path = m_session.services().filePanels.askSavePath(request);
    if (!path)
        return;
    // The extension check is case-sensitive: "Blue" becomes "Blue.design", and "Blue.DESIGN"
    // becomes "Blue.DESIGN.design".
    if (!path->endsWith(QLatin1Char('.') + kExtension))
        path->append(QLatin1Char('.') + kExtension);
    QString error;
    if (!exportDesignFile(*selected.first(), *path, &error))
        alerts().runModal({localizedString("The design could not be exported."), error, {localizedString("OK")}});
}

void DesignLibrary::storeSelection()
{
    // Writes the controller's stored selection index, which is kNotFound when nothing is selected.
    m_session.defaults().set(setting::selectedDesign, designsController.storedSelectionIndex());
}

} // namespace keft
