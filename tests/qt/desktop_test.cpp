// The desktop comforts round the window: readable messages, zoom, keyboard play,
// fast-forward keys, screenshots and settings that last.
#include "game/game.h"
#include "qt/control_view.h"
#include "qt/desktop.h"
#include "qt/game_view.h"
#include "qt/keyboard_play.h"
#include "qt/late_pad.h"
#include "qt/screenshot.h"
#include "qt/settings_dialog.h"
#include "qt/zoom.h"
#include "qt_app.h"
#include "script/platform_tap.h"
#include "shell/fast_forward.h"
#include "shell/message.h"
#include "shell/start_up.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

namespace verusora {
namespace {

using test::qt_app;
using test::QuietPlatform;

void forget_settings() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("verusora"),
              QStringLiteral("verusora"))
        .clear();
}

class DesktopView : public ::testing::Test {
  protected:
    // In the game's order: the desktop is made before start-up lays the window out.
    DesktopView() : g(platform, GAME_DIR, 7) {
        bind_game(g);
        qt_app();
        forget_settings();
        view = std::make_unique<GameView>(g, true);
        desktop = std::make_unique<Desktop>(*view, &fast, nullptr);
        start_up(g);
        view->sync();
        QCoreApplication::processEvents();
    }
    QWidget* main() { return view->main_window().widget(); }
    // A screen large enough for every zoom.
    void to_large_screen() {
        QScreen* large = test::test_screen("c-3840x2160");
        ASSERT_NE(large, nullptr);
        main()->move(large->geometry().topLeft() + QPoint(100, 100));
        QCoreApplication::processEvents();
        ASSERT_EQ(main()->screen(), large);
    }
    QWidget* widget(const char* name) { return view->main_window().find(name)->widget(); }
    KeyboardPlay& keys() { return desktop->keyboard(); }
    // A key as the desktop delivers it: to the widget with Qt's focus, else to the window.
    void key(int k, Qt::KeyboardModifiers mods = {}) {
        QWidget* to = QApplication::focusWidget();
        if (!to || to->window() != main()) to = main();
        QTest::keyClick(to, static_cast<Qt::Key>(k), mods);
        QCoreApplication::processEvents();
    }
    std::string focused() {
        return keys().focused() ? keys().focused()->control().name : std::string("(none)");
    }
    // Tabs round the reachable controls until NAME has the focus, then presses Enter.
    void tab_and_press(const std::string& name) {
        SCOPED_TRACE(name);
        for (std::size_t i = 0; i <= keys().reachable().size() && focused() != name; ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(focused(), name);
        key(Qt::Key_Return);
    }

    QuietPlatform platform;
    Game g;
    FastForward fast;
    std::unique_ptr<GameView> view;
    std::unique_ptr<Desktop> desktop;
};

// The game runs through the recording's tap: typing steps must reach the desktop's platform
// as typing steps, or a hurried message would still be typed out step by step.
TEST(FastForward, TheRecordingTapPassesTypingStepsOn) {
    struct Counting : QuietPlatform {
        void sleep(int) override { ++sleeps; }
        void typing_pause(int) override { ++steps; }
        int sleeps = 0, steps = 0;
    } inner;
    script::PlatformTap tap(inner);
    tap.typing_pause(10);
    tap.sleep(600);
    EXPECT_EQ(inner.steps, 1);
    EXPECT_EQ(inner.sleeps, 1);
}

// White text after Cancel on the item panel once vanished on the white message line.
TEST_F(DesktopView, MessageAfterCancelIsReadable) {
    QTest::mouseClick(widget("BitBtn1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(g.form.item_box.visible);
    QTest::mouseClick(widget("Button17"), Qt::LeftButton);
    QCoreApplication::processEvents();
    show_message(g, "ああああああああ");
    view->sync();
    const QImage line = widget("moji_l")->grab().toImage();
    int dark = 0;
    for (int y = 0; y < line.height(); ++y)
        for (int x = 0; x < line.width(); ++x)
            if (QColor(line.pixel(x, y)).lightness() < 140) ++dark;
    EXPECT_GT(dark, 50);
}

TEST_F(DesktopView, TwiceZoomIsTwiceTheSizeWithCrispPictures) {
    // A picture of one-pixel stripes, which any smoothing would blur.
    g.form.start_box.hide();
    Picture& pic = g.form.cg.picture;
    pic.resize(200, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) pic.set(x, y, (x + y) % 2 ? 0xFF0000 : 0x0000FF);
    g.form.cg.touch();
    view->sync();
    const QImage one = main()->grab().toImage();
    ASSERT_EQ(one.size(), QSize(711, 395));
    to_large_screen();
    desktop->set_zoom(2);
    const QImage two = main()->grab().toImage();
    ASSERT_EQ(two.size(), QSize(1422, 790));
    EXPECT_EQ(widget("moji_l")->geometry(), QRect(312, 416, 402, 314));
    EXPECT_EQ(widget("BitBtn3")->font().pixelSize(), 2 * g.form.help_button.font.size_px);
    // Each pixel of the picture is a 2 x 2 block of the same colour: nearest pixels, no blur.
    const QRect cg(157, 4, 200, 200);
    int differing = 0;
    for (int y = cg.top(); y <= cg.bottom(); y += 3)
        for (int x = cg.left(); x <= cg.right(); x += 3) {
            const QRgb p = one.pixel(x, y);
            for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                if (two.pixel(2 * x + d.x(), 2 * y + d.y()) != p) ++differing;
        }
    EXPECT_EQ(differing, 0);
    // Back to the design's size with Ctrl+0, and up again with Ctrl+=.
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(main()->size(), QSize(711, 395));
    key(Qt::Key_Equal, Qt::ControlModifier);
    key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(main()->size(), QSize(2133, 1185));
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(desktop->settings().zoom, 2);
}

TEST_F(DesktopView, TabAndEnterPlayFromTheTitleToTheMap) {
    EXPECT_EQ(focused(), "Button39"); // the title's first button: Enter works at once
    tab_and_press("Button1");         // a new game; the box answers yes
    ASSERT_TRUE(g.form.name_box.visible);
    tab_and_press("Button65"); // a name drawn
    EXPECT_FALSE(g.form.name_e.caption.empty());
    tab_and_press("Button63");
    EXPECT_TRUE(g.form.map_box.visible);
    EXPECT_FALSE(g.form.start_box.visible);

    // A list takes the focus without picking a row; the arrows then pick as clicks would.
    main()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
    tab_and_press("BitBtn1");
    ASSERT_TRUE(g.form.item_box.visible);
    ASSERT_FALSE(g.form.item_list.items.empty());
    for (int i = 0; i < 20 && focused() != "item_list"; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "item_list");
    EXPECT_EQ(g.form.item_list.item_index, -1);
    EXPECT_EQ(static_cast<QListWidget*>(widget("item_list"))->currentRow(), -1);
    key(Qt::Key_Down);
    EXPECT_EQ(g.form.item_list.item_index, 0);
}

TEST_F(DesktopView, NoInvisibleFocusAndEscapeLeadsBack) {
    // On the map the help button opens the help panel over itself: the focus goes into it.
    tab_and_press("Button39");
    ASSERT_TRUE(g.form.map_box.visible);
    tab_and_press("BitBtn3");
    ASSERT_TRUE(g.form.help_box.visible);
    ASSERT_NE(keys().focused(), nullptr);
    EXPECT_EQ(keys().focused()->control().parent, &g.form.help_box);
    // The focus moves only among what the help panel shows, and Escape closes it.
    for (ControlView* v : keys().reachable())
        EXPECT_TRUE(v->widget()->isVisible() && v->widget()->isEnabled()) << v->control().name;
    key(Qt::Key_Escape);
    EXPECT_FALSE(g.form.help_box.visible);
    EXPECT_TRUE(g.form.map_box.visible);
}

TEST_F(DesktopView, FocusingATechniquePointsAtIt) {
    // No status refresh may redo the hand-made battle menu between the keys.
    for (Timer* t : g.form.timers) t->stop();
    g.form.start_box.hide();
    g.form.battle_box.show();
    g.form.w_box.show();
    g.form.dekopin_button.show();
    g.form.kenjutsu_button.show();
    view->sync();
    for (int i = 0; i < 40 && focused() != "w2"; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "w2");
    EXPECT_EQ(g.state.selected_technique, 2);
    // A digit points at the technique by its place in the menu and uses it.
    platform.waves.clear();
    key(Qt::Key_1);
    EXPECT_EQ(g.state.selected_technique, 1);
    EXPECT_EQ(platform.waves, (std::vector<std::filesystem::path>{"1.wav"}));
}

// A click is a choice as a key's press is: the command box opens again on it after the round.
TEST_F(DesktopView, TheCommandBoxOpensOnWhatTheMouseChose) {
    for (Timer* t : g.form.timers) t->stop();
    g.form.start_box.hide();
    g.form.battle_box.show();
    view->sync();
    ASSERT_EQ(focused(), "w1_b");
    QTest::mouseClick(widget("w2_b"), Qt::LeftButton); // まほう
    QCoreApplication::processEvents();
    ASSERT_TRUE(g.form.m_box.visible);
    g.form.m_box.hide(); // the round
    g.form.battle_box.hide();
    view->sync();
    g.form.battle_box.show();
    view->sync();
    EXPECT_EQ(focused(), "w2_b");
}

// Held for fast-forward, Shift makes the 2 key type "@": the key is still the 2 key.
TEST_F(DesktopView, ShiftAndADigitStillChooseTheTechnique) {
    for (Timer* t : g.form.timers) t->stop();
    g.form.start_box.hide();
    for (const char* name : {"battle_box", "w_box", "w1", "w2"}) g.form.find(name)->show();
    view->sync();
    QTest::keyPress(main(), Qt::Key_Shift);
    ASSERT_TRUE(fast.on());
    // As the X server hands it over: the shifted symbol, and the keycode of the 2 key.
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_At, Qt::ShiftModifier, 11, 0x40, 0x1,
                      QStringLiteral("@"));
    QApplication::sendEvent(main(), &shifted);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.state.selected_technique, 2);
    QTest::keyRelease(main(), Qt::Key_Shift);
}

// The name panel opens on its field: what is typed lands there, and Enter takes it.
TEST_F(DesktopView, TheNameTypedAtOnceIsTheNameEnterConfirms) {
    main()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
    key(Qt::Key_Down);
    key(Qt::Key_Return); // 初期化して最初からプレイ; the box answers yes
    ASSERT_TRUE(g.form.name_box.visible);
    ASSERT_EQ(focused(), "name_e");
    ASSERT_EQ(QApplication::focusWidget(), widget("name_e"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zed"));
    QCoreApplication::processEvents();
    EXPECT_EQ(g.form.name_e.caption, "Zed");
    key(Qt::Key_Return);
    EXPECT_EQ(g.state.hero_name, "Zed");
    EXPECT_TRUE(g.form.map_box.visible);
}

TEST_F(DesktopView, TabReachesTheHelpPanelsSettingsButton) {
    tab_and_press("Button39");
    tab_and_press("BitBtn3");
    ASSERT_TRUE(g.form.help_box.visible);
    for (int i = 0; i < 40 && keys().play().focus->name != "settings_button"; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(keys().play().focus->name, "settings_button");

    key(Qt::Key_Return);
    ASSERT_NE(desktop->dialog(), nullptr);
    EXPECT_TRUE(desktop->dialog()->isVisible());
    desktop->dialog()->hide();
}

// A pad's arrows move a focused bar as the arrow keys do; its other arrows move the focus.
TEST_F(DesktopView, APadsArrowsMoveTheFocusedBar) {
    tab_and_press("Button39");
    tab_and_press("BitBtn3");
    ASSERT_TRUE(g.form.help_box.visible);
    for (int i = 0; i < 40 && focused() != "e_sp_l"; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "e_sp_l");
    const int before = g.form.e_sp_l.track_pos;
    const PadButton towards = before > 0 ? PadButton::dpad_left : PadButton::dpad_right;
    keys().pad(towards);
    keys().pad_released(towards);
    // The bar's move reaches the game as its drag would, through the event loop.
    for (int i = 0; i < 50 && g.form.e_sp_l.track_pos == before; ++i) QTest::qWait(10);
    EXPECT_EQ(g.form.e_sp_l.track_pos, before + (before > 0 ? -1 : 1));
    EXPECT_EQ(focused(), "e_sp_l");
    keys().pad(PadButton::dpad_down);
    QCoreApplication::processEvents();
    EXPECT_NE(focused(), "e_sp_l");
}

// A pad plugged in while the game runs, SDL's virtual one, through the module a real pad's
// buttons come by: from the title to a won battle.
TEST_F(DesktopView, AVirtualPadPlaysFromTheTitleToAWonBattle) {
    for (Timer* t : g.form.timers) t->stop(); // no tick may take a forced draw
    view->sync();
    QTemporaryDir data;
    g.data_dir = data.path().toStdString(); // the dungeon's saves go there
    LatePad pads({std::filesystem::path(GAME_DIR) / pad_module_file});
    desktop->attach_pads(pads);
    for (int i = 0; i < 500 && pads.loading(); ++i) QTest::qWait(10);
    ASSERT_FALSE(pads.loading());
    const int before = pads.pads();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joy = SDL_JoystickOpen(index);
    ASSERT_NE(joy, nullptr);
    pads.poll();
    EXPECT_EQ(pads.pads(), before + 1); // taken up as it was plugged in
    // The help panel's top line names the pad's buttons now, and fits.
    auto* line = main()->findChild<QLabel*>(QStringLiteral("keys_line"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().contains(QStringLiteral("A 押す")));
    EXPECT_LE(line->sizeHint().width(), line->width());
    auto press = [&](SDL_GameControllerButton b, std::initializer_list<int> draws = {}) {
        for (int v : draws) g.random.force(v);
        SDL_JoystickSetVirtualButton(joy, b, 1);
        pads.poll();
        QCoreApplication::processEvents();
        SDL_JoystickSetVirtualButton(joy, b, 0);
        pads.poll();
        QCoreApplication::processEvents();
    };
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_A, {42}); // a new game: the box answers yes
    ASSERT_TRUE(g.form.name_box.visible);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_EQ(focused(), "Button65");
    press(SDL_CONTROLLER_BUTTON_A); // NAME DEFAULT
    for (int i = 0; i < 30 && focused() != "Button63"; ++i)
        press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER); // on to the next control
    press(SDL_CONTROLLER_BUTTON_A, {17});
    ASSERT_TRUE(g.form.map_box.visible);
    press(SDL_CONTROLLER_BUTTON_A); // 星くずの丘
    ASSERT_TRUE(g.form.danjyon_box.visible);
    press(SDL_CONTROLLER_BUTTON_A, {1, 5, 4, 4, 0, 5, 0, 2, 0, 3, 7}); // すすむ: ポルカ
    ASSERT_TRUE(g.form.battle_box.visible);
    press(SDL_CONTROLLER_BUTTON_X); // こうげき
    ASSERT_TRUE(g.form.w_box.visible);
    press(SDL_CONTROLLER_BUTTON_A); // でこぴん
    ASSERT_TRUE(g.form.e_who_box.visible);
    press(SDL_CONTROLLER_BUTTON_A, {1, 2, 0, 1, 3, 0, 3, 3, 5}); // the spirit: yes
    EXPECT_GT(g.state.hero_exp, 0);
    EXPECT_TRUE(g.form.danjyon_box.visible);
    // A trigger held hurries the game on; Start opens the settings.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pads.poll();
    EXPECT_TRUE(fast.on());
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    pads.poll();
    EXPECT_FALSE(fast.on());
    press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_NE(desktop->dialog(), nullptr);
    EXPECT_TRUE(desktop->dialog()->isVisible());
    desktop->dialog()->hide();
    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    pads.poll();
    EXPECT_EQ(pads.pads(), before);
    if (before == 0) {
        EXPECT_EQ(line->text(), key_help_line());
    }
}

TEST_F(DesktopView, ShiftRightButtonAndFHoldFastForward) {
    QTest::keyPress(main(), Qt::Key_Shift);
    EXPECT_TRUE(fast.on());
    QTest::keyRelease(main(), Qt::Key_Shift);
    EXPECT_FALSE(fast.on());
    QTest::mousePress(widget("moji_l"), Qt::RightButton);
    EXPECT_TRUE(fast.on());
    QTest::mouseRelease(widget("moji_l"), Qt::RightButton);
    EXPECT_FALSE(fast.on());
    key(Qt::Key_F);
    EXPECT_TRUE(fast.toggled);
    EXPECT_TRUE(main()->windowTitle().contains(QStringLiteral("早送り"))); // so it is not forgotten
    key(Qt::Key_F);
    EXPECT_FALSE(fast.on());
    EXPECT_FALSE(main()->windowTitle().contains(QStringLiteral("早送り")));
}

// Held, fast-forward hurries the opening's scroll: it ends before its ticks could at their own
// pace (each at most a fifth of its 10 ms early). Let go, the scroll keeps real time again.
TEST_F(DesktopView, FastForwardHeldShortensTheOpening) {
    g.tables.opening_text[4] = "end"; // three lines: the 121st tick meets the end
    const int64_t plain_at_least = 121 * 10 * 4 / 5;
    fast.speed = 10;
    QTest::keyPress(main(), Qt::Key_Shift);
    ASSERT_TRUE(fast.on());
    QElapsedTimer took;
    QTest::mouseClick(widget("BitBtn7"), Qt::LeftButton);
    QCoreApplication::processEvents();
    took.start();
    ASSERT_TRUE(showing(g.form.open_box));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !showing(g.form.open_box); }, 5000));
    const int64_t hurried = took.elapsed();
    EXPECT_LT(hurried, plain_at_least);
    EXPECT_TRUE(showing(g.form.start_box));
    QTest::keyRelease(main(), Qt::Key_Shift);
    ASSERT_FALSE(fast.on());

    QTest::mouseClick(widget("BitBtn7"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(showing(g.form.open_box));
    if (hurried + 100 < plain_at_least) {
        QTest::qWait(static_cast<int>(hurried + 100));
        EXPECT_TRUE(showing(g.form.open_box)); // still scrolling
    }
}

TEST_F(DesktopView, F12WritesAPngOfTheZoomedWindow) {
    to_large_screen();
    desktop->set_zoom(2);
    QDir(screenshot_folder()).removeRecursively();
    key(Qt::Key_F12);
    const QStringList files = QDir(screenshot_folder()).entryList({QStringLiteral("*.png")});
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(screenshot_folder().startsWith(QDir::homePath())); // the test's own home
    EXPECT_EQ(QImage(screenshot_folder() + "/" + files[0]).size(), QSize(1422, 790));
    EXPECT_TRUE(main()->windowTitle().contains(files[0]));
    QTest::qWait(2100);
    EXPECT_FALSE(main()->windowTitle().contains(files[0]));
}

TEST_F(DesktopView, TheSettingsWindowChangesTakeEffectAtOnce) {
    to_large_screen();
    desktop->open_settings(); // F10 or the help panel's button
    SettingsDialog* d = desktop->dialog();
    ASSERT_NE(d, nullptr);
    d->findChild<QComboBox*>(QStringLiteral("zoom"))->setCurrentIndex(1);
    EXPECT_EQ(main()->size(), QSize(1422, 790));
    d->findChild<QSpinBox*>(QStringLiteral("fast_speed"))->setValue(9);
    EXPECT_EQ(fast.speed, 9);
    d->findChild<QCheckBox*>(QStringLiteral("focus_pause"))->setChecked(false);
    d->findChild<QCheckBox*>(QStringLiteral("record"))->setChecked(false);
    const Settings kept = load_settings();
    EXPECT_EQ(kept.zoom, 2);
    EXPECT_EQ(kept.fast_speed, 9);
    EXPECT_FALSE(kept.focus_pause);
    EXPECT_FALSE(kept.record);
    // A zoom key meanwhile shows in the window.
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("zoom"))->currentIndex(), 0);
}

TEST_F(DesktopView, SettingsSurviveARestart) {
    Settings s = desktop->settings();
    EXPECT_EQ(s.zoom, 1); // the offscreen screen is too small for 2x
    to_large_screen();
    s = {3, 7, 40, 60, false, false};
    desktop->apply(s);
    const QPoint at = main()->geometry().topLeft();
    desktop.reset();
    view = std::make_unique<GameView>(g, true);
    desktop = std::make_unique<Desktop>(*view, &fast, nullptr);
    view->sync(); // back on the large screen, where it was
    s.placed = true;
    s.window_x = at.x();
    s.window_y = at.y();
    EXPECT_EQ(desktop->settings(), s);
    EXPECT_EQ(main()->geometry().topLeft(), at);
    EXPECT_EQ(fast.speed, 7);
    EXPECT_EQ(main()->size(), QSize(2133, 1185));

    // A hand-edited file is brought back into range.
    {
        QSettings q(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("verusora"),
                    QStringLiteral("verusora"));
        q.setValue(QStringLiteral("window/zoom"), 9);
        q.setValue(QStringLiteral("play/fast_speed"), QStringLiteral("fast"));
    }
    EXPECT_EQ(load_settings().zoom, 4);
    EXPECT_EQ(load_settings().fast_speed, 4);
}

} // namespace
} // namespace verusora
