#pragma once
// One offscreen Qt application for the whole test program, and a platform that needs no
// machine: waits return at once, boxes answer Yes, sounds are counted.

#include "qt/app_setup.h"
#include "shell/platform.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

namespace verusora::test {

// The screens of the offscreen desktop, side by side; the first (by name) is the primary.
inline constexpr struct {
    const char* name;
    int width, height;
} test_screens[] = {
    {"a-small", 800, 600},     {"b-1920x1080", 1920, 1080}, {"c-3840x2160", 3840, 2160},
    {"d-1366x768", 1366, 768}, {"e-1280x800", 1280, 800},
};

inline bool write_screens(const std::string& file) {
    std::string json = "{\"screens\": [";
    int x = 0;
    for (const auto& s : test_screens) {
        if (x > 0) json += ",";
        json += "{\"name\": \"" + std::string(s.name) + "\", \"x\": " + std::to_string(x) +
                ", \"y\": 0, \"width\": " + std::to_string(s.width) +
                ", \"height\": " + std::to_string(s.height) +
                ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}";
        x += s.width;
    }
    json += "]}";
    FILE* f = std::fopen(file.c_str(), "w");
    if (!f) return false;
    const bool ok = std::fwrite(json.data(), 1, json.size(), f) == json.size();
    return std::fclose(f) == 0 && ok;
}

// Made on first use; deleted when the tests end (see qt_app.cpp).
inline QApplication& qt_app() {
    static int argc = 1;
    static char name[] = "qt_view_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Settings and pictures of the tests go to a folder of this run, never the user's.
        static char home[] = "/tmp/verusora-qt-test-XXXXXX";
        if (mkdtemp(home)) {
            const std::string h = home;
            setenv("HOME", home, 1);
            setenv("XDG_CONFIG_HOME", (h + "/config").c_str(), 1);
            setenv("XDG_DATA_HOME", (h + "/data").c_str(), 1);
            unsetenv("XDG_PICTURES_DIR");
            const std::string screens = h + "/screens.json";
            if (write_screens(screens))
                qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str());
        }
        auto* a = new QApplication(argc, argv);
        set_up_application();
        return a;
    }();
    return *app;
}

// The offscreen screen of that name (see test_screens).
inline QScreen* test_screen(const char* name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name)) return s;
    return nullptr;
}

class QuietPlatform : public Platform {
  public:
    void sleep(int) override {}
    void repaint() override {}
    void play_wave(int, const std::filesystem::path& f) override { waves.push_back(f.filename()); }
    void play_music(const std::filesystem::path& f) override { music.push_back(f.filename()); }
    void stop_music() override {}
    bool confirm(const std::string&) override { return true; }
    void alert(const std::string&) override {}
    void error(const std::string& text) override { errors.push_back(text); }
    Date today() override { return {}; }
    void draw_text(Picture&, int, int, const std::string&, const Font&) override {}
    int text_width(const std::string& text, const Font&) override {
        return static_cast<int>(text.size());
    }
    void close_main_window() override {}

    std::vector<std::filesystem::path> waves, music;
    std::vector<std::string> errors;
};

} // namespace verusora::test
