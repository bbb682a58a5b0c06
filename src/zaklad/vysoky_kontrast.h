// Whether the desktop asks for high contrast: GNOME's org.gnome.desktop.a11y.interface
// high-contrast, read through the gsettings command where it is installed (Qt 6.4 on Debian 12
// does not follow it). Asked in the background, so that no start waits for it.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Calls `odpoved` once, on the thread of `kontext` and never once `kontext` is gone: true only
// when the command answered "true" within two seconds; false when it answered otherwise, failed,
// is missing or took too long. `prikaz` is the command, gsettings by default.
void ZistiVysokyKontrast(QObject* kontext, std::function<void(bool)> odpoved,
                         const QString& prikaz = QStringLiteral("gsettings"));
