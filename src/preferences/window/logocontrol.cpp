/*
 * Builds the logo control: a fixed-size picture, a Choose button and a Remove button, all bound to
 * a byte-array setting that holds an image file's bytes. The picture follows the setting, because
 * every changed notification for its key redraws it. Choosing asks for a file through the
 * session's file panel, checks that it is a readable image and stores its bytes. Removing removes
 * the setting's stored value.
 */
#include "preferences/window/logocontrol.h"

#include "records/helpers/inputfile.h"
#include "records/helpers/localizedstring.h"
#include "records/services/alerts.h"
#include "records/services/filepanels.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <optional>

namespace keft {

namespace {

const QSize kPictureSize(160, 64);
// The logo lives in the settings file, which is written whole at every change: a print logo is far smaller.
constexpr qint64 kLargestLogoFile = qint64(16) << 20;

QPushButton *button(const char *text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(localizedString(text), parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(b->text());
    return b;
}

void showLogo(QLabel *picture, QPushButton *remove, const QByteArray &data)
{
    QImage image;
    // Bytes that are empty or cannot be decoded both show the "No logo" text.
    if (data.isEmpty() || !image.loadFromData(data)) {
        picture->setPixmap({});
        picture->setText(localizedString("No logo"));
    } else {
        // The image is scaled to fit 160 by 64 and keep its shape. For example, 800 by 200 becomes
        // 160 by 40.
        picture->setPixmap(QPixmap::fromImage(image.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    // Remove stays enabled for any stored bytes, even ones that cannot be decoded, so such data
    // can still be cleared.
    remove->setEnabled(!data.isEmpty());
}

// The bytes of an image file, or an alert that names the file when it is no picture Keft can print.
std::optional<QByteArray> readImage(const Services &services, const QString &path)
{
    QByteArray data;
    QString error;
    // The bytes are kept only when the file reads within the size limit and Qt can decode it. The
    // alert prefers the reader's error text and falls back to the path.
    if (readInputFile(path, kLargestLogoFile, &data, &error) && !QImage::fromData(data).isNull())
        return data;
    services.alerts.runModal({localizedString("The image could not be read."), error.isEmpty() ? path : error,
                              {localizedString("OK")}});
    return std::nullopt;
}

} // namespace

QWidget *logoControl(Session &session, const Setting<QByteArray> &logo, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(box);
    picture->setObjectName(logo.key() + QStringLiteral("Picture"));
    picture->setFixedSize(kPictureSize);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    QPushButton *choose = button(QT_TR_NOOP("Choose Image…"), "chooseLogo", box);
    QPushButton *remove = button(QT_TR_NOOP("Remove Logo"), "removeLogo", box);
    layout->addWidget(picture);
    layout->addWidget(choose);
    layout->addWidget(remove);
    layout->addStretch();

    UserDefaults &settings = session.defaults();
    const auto show = [picture, remove, &settings, logo] { showLogo(picture, remove, settings.value(logo)); };
    show();
    // The box is the context, so the refresh stops when the control is destroyed.
    QObject::connect(&settings, &UserDefaults::changed, box, [show, logo](const QString &changed) {
        if (changed == logo.key())
            show();
    });
    QObject::connect(choose, &QPushButton::clicked, box, [&session, logo] {
        const Services &services = session.services();
        const OpenPanelRequest request{localizedString("Choose Logo Image"),
                                       {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                        QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("tif"),
                                        QStringLiteral("tiff")}};
        // Cancelling the panel or choosing an unreadable file leaves the stored logo unchanged.
        if (const std::optional<QString> path = services.filePanels.askOpenPath(request))
            if (const std::optional<QByteArray> data = readImage(services, *path))
                session.defaults().set(logo, *data);
    });
    QObject::connect(remove, &QPushButton::clicked, box, [&settings, logo] { settings.remove(logo); });
    return box;
}

} // namespace keft
