// A desktop's settings portal, as far as Quillon asks it: the appearance
// setting "color-scheme" (the first argument, 0, 1 or 2), read with Read and
// changed by a number on a line of standard input, which the portal
// announces with SettingChanged. It answers on the session bus under the
// portal's own name; it prints "ready" once it does.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

constexpr char Path[] = "/org/freedesktop/portal/desktop";

class Settings : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    Settings(QObject *parent, unsigned scheme) : QDBusAbstractAdaptor(parent), Scheme(scheme) {}
    unsigned Scheme;

public slots:
    // The portal's Read wraps the value in one variant more than its signal does.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group == "org.freedesktop.appearance" && key == "color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(Scheme)));
        return QDBusVariant(QVariant());
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QObject root;
    auto *settings = new Settings(&root, argc > 1 ? unsigned(std::stoul(argv[1])) : 0);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(Path, &root) || !bus.registerService("org.freedesktop.portal.Desktop")) {
        std::cerr << "fake_portal: " << bus.lastError().message().toStdString() << '\n';
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[32];
        const ssize_t n = read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            app.quit();
            return;
        }
        line[n] = '\0';
        settings->Scheme = unsigned(std::strtoul(line, nullptr, 10));
        emit settings->SettingChanged("org.freedesktop.appearance", "color-scheme",
                                      QDBusVariant(settings->Scheme));
    });
    std::cout << "ready" << std::endl;
    return app.exec();
}

#include "fake_portal.moc"
