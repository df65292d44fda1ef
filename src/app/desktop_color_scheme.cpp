#include "app/desktop_color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

namespace quillon {

namespace {

constexpr char Service[] = "org.freedesktop.portal.Desktop", Path[] = "/org/freedesktop/portal/desktop",
               Interface[] = "org.freedesktop.portal.Settings", Group[] = "org.freedesktop.appearance",
               Key[] = "color-scheme";

// The portal wraps the value in a variant, and Read in one more.
unsigned schemeOf(QVariant value)
{
    while (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const unsigned scheme = value.toUInt(&ok);
    return ok && scheme <= 2 ? scheme : 0;
}

} // namespace

DesktopColorScheme::DesktopColorScheme(QObject *parent) : QObject(parent)
{
    // A desktop session names its bus; without one there is no portal to ask,
    // and the bus library is not made to start one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage read = QDBusMessage::createMethodCall(Service, Path, Interface, "Read");
    read << QString(Group) << QString(Key);
    // A portal that is not running is not started for this, and is not waited for long.
    read.setAutoStartService(false);
    const QDBusMessage answer = bus.call(read, QDBus::Block, 500);
    if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty())
        Scheme = schemeOf(answer.arguments().front());
    bus.connect(Service, Path, Interface, "SettingChanged", this,
                SLOT(SettingChanged(QString, QString, QDBusVariant)));
}

void DesktopColorScheme::SettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group != Group || key != Key)
        return;
    const unsigned scheme = schemeOf(value.variant());
    if (scheme == Scheme)
        return;
    Scheme = scheme;
    emit Changed();
}

} // namespace quillon
