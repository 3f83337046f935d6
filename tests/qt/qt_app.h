#pragma once
// One offscreen Qt application for the whole test program, and a platform that needs no
// machine: waits return at once, boxes answer Yes, sounds are counted.

#include "qt/app_setup.h"
#include "shell/platform.h"

#include <QApplication>

#include <cstdlib>

#include <string>
#include <vector>

namespace verusora::test {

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
        }
        auto* a = new QApplication(argc, argv);
        set_up_application();
        return a;
    }();
    return *app;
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
