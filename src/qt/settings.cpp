#include "qt/settings.h"

#include "qt/zoom.h"
#include "shell/fast_forward.h"

#include <QSettings>

#include <algorithm>

namespace verusora {
namespace {

QSettings store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("verusora"),
                     QStringLiteral("verusora"));
}

int number(const QSettings& q, const char* key, int fallback, int lo, int hi) {
    bool ok = false;
    int v = q.value(QLatin1String(key)).toInt(&ok);
    return ok ? std::clamp(v, lo, hi) : fallback;
}

} // namespace

Settings load_settings() {
    const QSettings q = store();
    Settings s;
    s.zoom = q.contains(QStringLiteral("window/zoom"))
                 ? number(q, "window/zoom", 0, zoom_min, zoom_max)
                 : 0;
    s.fast_speed = number(q, "play/fast_speed", s.fast_speed, fast_speed_min, fast_speed_max);
    s.music_volume = number(q, "sound/music_volume", s.music_volume, 0, 100);
    s.effects_volume = number(q, "sound/effects_volume", s.effects_volume, 0, 100);
    s.focus_pause = q.value(QStringLiteral("sound/focus_pause"), s.focus_pause).toBool();
    s.record = q.value(QStringLiteral("play/record"), s.record).toBool();
    s.full_screen = q.value(QStringLiteral("window/full_screen"), false).toBool();
    bool x_ok = false, y_ok = false;
    s.window_x = q.value(QStringLiteral("window/x")).toInt(&x_ok);
    s.window_y = q.value(QStringLiteral("window/y")).toInt(&y_ok);
    s.placed = x_ok && y_ok;
    if (!s.placed) s.window_x = s.window_y = 0;
    return s;
}

void save_settings(const Settings& s) {
    QSettings q = store();
    if (s.zoom > 0) q.setValue(QStringLiteral("window/zoom"), s.zoom);
    q.setValue(QStringLiteral("play/fast_speed"), s.fast_speed);
    q.setValue(QStringLiteral("sound/music_volume"), s.music_volume);
    q.setValue(QStringLiteral("sound/effects_volume"), s.effects_volume);
    q.setValue(QStringLiteral("sound/focus_pause"), s.focus_pause);
    q.setValue(QStringLiteral("play/record"), s.record);
    q.setValue(QStringLiteral("window/full_screen"), s.full_screen);
    if (s.placed) {
        q.setValue(QStringLiteral("window/x"), s.window_x);
        q.setValue(QStringLiteral("window/y"), s.window_y);
    }
    q.sync();
}

} // namespace verusora
