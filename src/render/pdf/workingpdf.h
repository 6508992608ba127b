#pragma once

#include "render/pdf/pdfengine.h"

#include <QObject>
#include <QString>

#include <functional>

namespace keft {

class Alerts;
class Log;
class UserDefaults;

// The working PDF of a window (the preview's and the design sheet's `pdfPath`): every rendering deletes it and
// writes it anew on the paper and margins of the settings. A newer rendering supersedes one still under way,
// whose answer then never comes. A failure tells the user ("Ooops!") and answers false: the file is missing
// rather than an older or blank document shown as this one.
class WorkingPdf : public QObject
{
    Q_OBJECT
public:
    // `done(written)` runs once the file is written or the failure has been shown.
    using Done = std::function<void(bool written)>;

    WorkingPdf(PdfEngine &engine, const UserDefaults &settings, Alerts &alerts, Log &log, QString pdfPath,
               QString workingFolder, QObject *parent = nullptr);

    // The main preview, the reminder and the slip.
    void createPDF(const QString &html, Done done);
    // The design sheet's preview.
    void createTemplatePDF(const QString &html, Done done);

    const QString &pdfPath() const { return m_pdfPath; }
    bool isRendering() const { return m_current != 0; }

private:
    void render(const QString &html, const QString &failureMessage, Done done);

    PdfEngine &m_engine;
    const UserDefaults &m_settings;
    Alerts &m_alerts;
    Log &m_log;
    QString m_pdfPath;
    QString m_workingFolder;
    quint64 m_current = 0;    // the engine's job of the latest rendering while it runs
    quint64 m_generation = 0; // counts the renderings, so that a superseded one's answer is recognised
};

} // namespace keft
