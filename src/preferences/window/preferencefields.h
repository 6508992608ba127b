#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "records/settings/settingkeys.h"

#include <variant>

namespace keft {

// The panes of the preferences window, by tag, in the toolbar's order of the table below.
struct PreferencePane {
    int tag;
    const char *identifier;  // the toolbar item's name
    const char *label;       // toolbar label (English, looked up in the string table)
    const char *title;       // window title while the pane is shown
    const char *icon;        // template image (":/images/<icon>.png" and "@2x"), tinted by the window
};
const QList<PreferencePane> &preferencePanes();  // toolbar order

// One setting edited in a pane. The setting's type goes with the kind: text for Line and Text, bool for Check,
// integer for Number and Choice, real for Percent, data for Image.
struct PreferenceField {
    enum Kind { Line, Text, Check, Number, Percent, Choice, Image };
    using AnySetting =
        std::variant<Setting<QString>, Setting<bool>, Setting<qint64>, Setting<double>, Setting<QByteArray>>;
    int pane;                // tag
    Kind kind;
    AnySetting setting;
    const char *label;       // English
    const char *ownName = kKeyAsName;  // the control's name where it is not the key (the fourteen multi-line fields)
    QStringList choices = {};  // Choice: English texts, the index is stored

    static constexpr const char *kKeyAsName = nullptr;

    const char *key() const { return std::visit([](const auto &s) { return s.name; }, setting); }
    // The control's objectName: the setting's key, so that a control is found under the key it edits.
    QString objectName() const { return QLatin1String(ownName ? ownName : key()); }
};
const QList<PreferenceField> &preferenceFields();

// A heading over a group of fields within a pane, placed before the field with this key.
struct PreferenceSection {
    const char *firstKey;  // a setting's name
    const char *heading;  // English
};
const QList<PreferenceSection> &preferenceSections();

} // namespace keft
