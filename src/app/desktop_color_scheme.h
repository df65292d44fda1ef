#pragma once
// Whether the desktop prefers dark windows: the freedesktop appearance
// setting "color-scheme" (1: prefer dark, 2: prefer light, 0: no preference),
// read from the settings portal over the session bus, and followed as it
// changes. Where no portal answers, the desktop has no preference.

#include <QDBusVariant>
#include <QObject>

namespace quillon {

class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    explicit DesktopColorScheme(QObject *parent = nullptr);

    bool PrefersDark() const { return Scheme == 1; }

signals:
    void Changed();

private slots:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    unsigned Scheme = 0;
};

} // namespace quillon
