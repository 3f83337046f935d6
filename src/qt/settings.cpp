/*
 * Loads and saves the player's settings through QSettings, with a check of the file itself before
 * QSettings touches it. load_settings() fills a Settings from the keys, clamping numbers and
 * keeping the defaults for what is missing. save_settings() loads the file again to see whether
 * anything changed, and writes only then.
 */
#include "qt/settings.h"

#include "qt/zoom.h"
#include "shell/fast_forward.h"

#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace verusora {
namespace {

// A file of exactly this size, 65536 bytes, is still accepted.
constexpr off_t largest_settings_file = 64 * 1024;

// Where QSettings keeps a user's ini file: $XDG_CONFIG_HOME/verusora/verusora.ini.
std::filesystem::path settings_file() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(config.toStdString()) / "verusora" / "verusora.ini";
}

QSettings store() {
    return QSettings(QString::fromStdString(settings_file().string()), QSettings::IniFormat);
}

// Why the settings file cannot be read or written, "" when it can (or is not there yet): only
// a regular file of a bounded size is, never a FIFO that would stall the start or a device
// that writing would destroy.
std::string unusable_settings_file(const std::filesystem::path& file, bool writing) {
    struct stat st {};
    // stat() follows symbolic links, so a link to a regular file passes. Only a missing file
    // counts as usable here; other errors are reported.
    if (::stat(file.c_str(), &st) != 0) return errno == ENOENT ? "" : std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (st.st_size > largest_settings_file) return "larger than 64 KB";
    if (::access(file.c_str(), writing ? W_OK : R_OK) != 0) return std::strerror(errno);
    return "";
}

// A number out of range is clamped, while a missing or unreadable one gives the fallback, itself
// not clamped: for a volume 250 becomes 100, and "loud" gives the fallback.
int number(const QSettings& q, const char* key, int fallback, int lo, int hi) {
    bool ok = false;
    int v = q.value(QLatin1String(key)).toInt(&ok);
    return ok ? std::clamp(v, lo, hi) : fallback;
}

} // namespace

Settings load_settings(bool quiet) {
    const std::filesystem::path file = settings_file();
    if (std::string why = unusable_settings_file(file, false); !why.empty()) {
        if (!quiet)
            std::cerr << "verusora: settings not read: " << file.string() << ": " << why << '\n';
        return {};
    }
    const QSettings q = store();
    // Loading goes on after this message, and keys that were not understood take their defaults.
    if (q.status() != QSettings::NoError && !quiet)
        std::cerr << "verusora: settings not read: " << file.string() << ": not an ini file\n";
    Settings s;
    // A missing zoom stays 0, meaning not chosen yet, but a 0 written in the file is raised to
    // zoom_min.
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
    // A place needs both coordinates; with only one readable the window counts as not placed and
    // both are reset to 0.
    s.placed = x_ok && y_ok;
    if (!s.placed) s.window_x = s.window_y = 0;
    return s;
}

void save_settings(const Settings& s) {
    const std::filesystem::path file = settings_file();
    if (std::string why = unusable_settings_file(file, true); !why.empty()) {
        std::cerr << "verusora: settings not written: " << file.string() << ": " << why << '\n';
        return;
    }
    std::error_code ec;
    // The comparison sees the values after clamping, so a hand-written volume of 250 equals a
    // setting of 100 and the file is left as it is. A missing file is written even when all values
    // are defaults.
    if (std::filesystem::exists(file, ec) && load_settings(true) == s) return; // unchanged
    QSettings q = store();
    // Zoom 0 is not stored, since the next load would clamp it to zoom_min and it would no longer
    // mean not chosen.
    if (s.zoom > 0) q.setValue(QStringLiteral("window/zoom"), s.zoom);
    q.setValue(QStringLiteral("play/fast_speed"), s.fast_speed);
    q.setValue(QStringLiteral("sound/music_volume"), s.music_volume);
    q.setValue(QStringLiteral("sound/effects_volume"), s.effects_volume);
    q.setValue(QStringLiteral("sound/focus_pause"), s.focus_pause);
    q.setValue(QStringLiteral("play/record"), s.record);
    q.setValue(QStringLiteral("window/full_screen"), s.full_screen);
    // Without a place, coordinates already in the file stay there.
    if (s.placed) {
        q.setValue(QStringLiteral("window/x"), s.window_x);
        q.setValue(QStringLiteral("window/y"), s.window_y);
    }
    // Writes now rather than when `q` is destroyed, so that the status below tells whether the
    // write worked.
    q.sync();
    if (q.status() != QSettings::NoError)
        std::cerr << "verusora: settings not written: " << file.string() << '\n';
}

} // namespace verusora
