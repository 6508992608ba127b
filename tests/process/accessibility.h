#pragma once

// What a screen reader sees of the runs on the private display: a session bus of the test's own with the
// accessibility bus launcher on it. Keft's runs publish their windows there, and the test finds a control by its
// role and accessible name (the label a person reads) and clicks where it shows, so no click depends on where a
// layout happens to put it.

#include "desktopsession.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/prctl.h>

namespace keft::test {

// The session bus and the accessibility bus, started once for the test run, after the display.
class AccessibilityBus
{
public:
    bool start()
    {
        // A bus of nothing but what the test starts on it: no service of the machine is activated for a run.
        const QString config = m_folder.filePath(QStringLiteral("session.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir="
                   + m_folder.path().toUtf8()
                   + "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
                     "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        for (QProcess *process : {&m_session, &m_launcher})
            process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_session.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config,
                                                        QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_session.waitForStarted(10000) || !m_session.waitForReadyRead(10000))
            return false;
        m_sessionAddress = QString::fromUtf8(m_session.readLine()).trimmed();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
        m_launcher.setProcessEnvironment(environment);
        m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
        if (!m_launcher.waitForStarted(10000))
            return false;
        QDBusConnection session = QDBusConnection::connectToBus(m_sessionAddress, QStringLiteral("test-session"));
        QString address;
        const bool answered = QTest::qWaitFor(
            [&] {
                const QDBusMessage reply = session.call(QDBusMessage::createMethodCall(
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                    QStringLiteral("GetAddress")));
                address = reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString() : QString();
                return !address.isEmpty();
            },
            20000);
        if (!answered)
            return false;
        m_bus = QDBusConnection::connectToBus(address, QStringLiteral("test-accessibility"));
        return m_bus.isConnected();
    }
    ~AccessibilityBus()
    {
        for (QProcess *process : {&m_launcher, &m_session}) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }

    QString sessionAddress() const { return m_sessionAddress; }
    QDBusConnection bus() const { return m_bus; }

private:
    QTemporaryDir m_folder;
    QProcess m_session;
    QProcess m_launcher;
    QString m_sessionAddress;
    QDBusConnection m_bus{QString()};
};

// The bus of the run; set by the test's main once both buses are up.
inline AccessibilityBus *accessibilityBus = nullptr;

// The accessible objects of one process, as a screen reader walks them.
class AccessibleRun
{
public:
    explicit AccessibleRun(qint64 pid) : m_pid(pid) {}

    // The screen rectangle of the first object that shows with role `role` ("menu item", "push button", "check
    // box", "list item"…) and accessible name `name`; none while no such object shows.
    std::optional<QRect> find(const QString &role, const QString &name)
    {
        std::optional<QRect> found;
        walk([&](const Node &node) {
            if (node.role != role || node.name != name)
                return true;
            const QDBusMessage reply = call(node.service, node.path, QStringLiteral("org.a11y.atspi.Component"),
                                            QStringLiteral("GetExtents"), {uint(0)});
            const QRect extents = reply.type() == QDBusMessage::ReplyMessage ? rectOf(reply.arguments().value(0)) : QRect();
            if (extents.width() > 0 && extents.height() > 0)
                found = extents;
            return !found;
        });
        return found;
    }

    // The number of children of the first showing object of role `role` named `name`; -1 while none shows.
    int childCount(const QString &role, const QString &name)
    {
        int count = -1;
        walk([&](const Node &node) {
            if (node.role == role && node.name == name)
                count = int(node.children.size());
            return count < 0;
        });
        return count;
    }

    // The text of the text field that has the keyboard; none while no field has it.
    std::optional<QString> focusedText()
    {
        std::optional<QString> text;
        walk([&](const Node &node) {
            if (node.role != QLatin1String("text") || !(node.states & kFocused))
                return true;
            const QDBusMessage reply = call(node.service, node.path, QStringLiteral("org.a11y.atspi.Text"),
                                            QStringLiteral("GetText"), {0, -1});
            if (reply.type() == QDBusMessage::ReplyMessage)
                text = reply.arguments().value(0).toString();
            return !text;
        });
        return text;
    }

    // Waits up to `ms` for the object to show and clicks its middle, as a person would; false when it never showed.
    bool click(const QString &role, const QString &name, int ms = 15000)
    {
        std::optional<QRect> target;
        if (!QTest::qWaitFor([&] { return (target = find(role, name)).has_value(); }, ms))
            return false;
        const QPoint middle = target->center();
        xdotool({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y())});
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        return true;
    }

private:
    // Bits of the first word of an object's states (AT-SPI's state types).
    static constexpr uint kFocused = 1u << 12;
    static constexpr uint kShowing = 1u << 25;

    using Reference = std::pair<QString, QString>; // bus name, object path

    struct Node
    {
        QString service;
        QString path;
        uint states = 0;
        QString role;
        QString name;
        QList<Reference> children;
    };

    static QRect rectOf(const QVariant &value)
    {
        int x = 0, y = 0, width = 0, height = 0;
        const QDBusArgument argument = value.value<QDBusArgument>();
        argument.beginStructure();
        argument >> x >> y >> width >> height;
        argument.endStructure();
        return {x, y, width, height};
    }

    static QDBusMessage call(const QString &service, const QString &path, const QString &interface, const QString &method,
                             const QVariantList &arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return accessibilityBus->bus().call(message, QDBus::Block, 5000);
    }

    // The run's own connection to the accessibility bus, found by its process id.
    QString service()
    {
        if (!m_service.isEmpty())
            return m_service;
        QDBusConnectionInterface *bus = accessibilityBus->bus().interface();
        for (const QString &name : bus->registeredServiceNames().value())
            if (name.startsWith(QLatin1Char(':')) && bus->servicePid(name).value() == uint(m_pid))
                m_service = name;
        return m_service;
    }

    static uint statesOf(const Reference &reference)
    {
        const QDBusMessage reply =
            call(reference.first, reference.second, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetState"));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return 0;
        QList<uint> words;
        reply.arguments().value(0).value<QDBusArgument>() >> words;
        return words.value(0);
    }

    static Node nodeOf(const Reference &reference, uint states)
    {
        Node node{reference.first, reference.second, states, {}, {}, {}};
        const auto accessible = QStringLiteral("org.a11y.atspi.Accessible");
        node.role = call(node.service, node.path, accessible, QStringLiteral("GetRoleName")).arguments().value(0).toString();
        const QDBusMessage name = call(node.service, node.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"), {accessible, QStringLiteral("Name")});
        node.name = name.arguments().value(0).value<QDBusVariant>().variant().toString();
        const QDBusMessage children = call(node.service, node.path, accessible, QStringLiteral("GetChildren"));
        if (children.type() != QDBusMessage::ReplyMessage)
            return node;
        const QDBusArgument list = children.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString childService;
            QDBusObjectPath childPath;
            list.beginStructure();
            list >> childService >> childPath;
            list.endStructure();
            node.children.append({childService, childPath.path()});
        }
        list.endArray();
        return node;
    }

    // Visits the showing objects from the application down, until `visit` answers false.
    template<typename Visit>
    void walk(Visit visit)
    {
        const QString serviceName = service();
        if (serviceName.isEmpty())
            return;
        // The application itself has no state of showing; everything under it that does not show is skipped.
        Node application = nodeOf({serviceName, QStringLiteral("/org/a11y/atspi/accessible/root")}, 0);
        QList<Reference> waiting = application.children;
        while (!waiting.isEmpty()) {
            const Reference next = waiting.takeFirst();
            const uint states = statesOf(next);
            if (!(states & kShowing))
                continue;
            const Node current = nodeOf(next, states);
            if (!visit(current))
                return;
            waiting.append(current.children);
        }
    }

    qint64 m_pid;
    QString m_service;
};

} // namespace keft::test
