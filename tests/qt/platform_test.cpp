/*
 * Runs the desktop platform against a started game on the offscreen Qt desktop. The fixture wires
 * platform, game and view together and syncs once, so each test begins with the game's window
 * built. The tests then call the platform or close the window directly. Where a call blocks on a
 * message box, the test first queues a timer that answers it from inside the wait.
 */
#include "game/game.h"
#include "qt/game_view.h"
#include "qt/qt_platform.h"
#include "qt_app.h"
#include "script/platform_tap.h"
#include "shell/start_up.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace verusora {
namespace {

class DesktopPlatform : public ::testing::Test {
  protected:
    DesktopPlatform() : platform(false), g(platform, GAME_DIR, 3) {
        bind_game(g);
        // Widgets need a QApplication, so this must come before the view is made.
        test::qt_app();
        view = std::make_unique<GameView>(g, true);
        platform.attach(g, *view);
        start_up(g);
        view->sync();
    }
    // Declaration order matters: g is built on platform and view on g, and destruction runs the
    // other way round.
    QtPlatform platform;
    Game g;
    std::unique_ptr<GameView> view;
};

TEST_F(DesktopPlatform, SleepKeepsTheLoopRunningButNoGameTimer) {
    int refreshes = 0, other_events = 0;
    g.form.refresh_timer.on_timer = [&] { ++refreshes; };
    QTimer::singleShot(20, [&] { ++other_events; });
    QElapsedTimer clock;
    clock.start();
    platform.sleep(150);
    EXPECT_GE(clock.elapsed(), 149);
    EXPECT_EQ(other_events, 1); // the desktop is still answered
    EXPECT_EQ(refreshes, 0);

    // Back in the normal event loop the timer fires again, which shows that the zero above came
    // from the sleep and not from a dead timer.
    QTest::qWait(100);
    EXPECT_GT(refreshes, 0);
}

TEST_F(DesktopPlatform, ClosingTheWindowEndsTheGameUnlessAHandlerRuns) {
    QWidget* main = view->main_window().widget();
    g.handlers_running = 1; // a battle turn is playing: the close box is refused
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    g.handlers_running = 0;

    EXPECT_TRUE(main->close()); // on the title screen nothing is saved
    EXPECT_TRUE(g.closed);
    EXPECT_FALSE(main->isVisible());
    // A later sync must not bring the closed window back.
    view->sync();
    EXPECT_FALSE(main->isVisible());
}

TEST_F(DesktopPlatform, ConfirmAnswersWithTheButtonPressed) {
    for (auto [label, expected] : {std::pair{"はい", true}, std::pair{"いいえ", false}}) {
        QString text = QString::fromUtf8(label);
        // Queued before confirm, which returns only once the box is answered.
        QTimer::singleShot(50, [text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The carriage return passed to confirm below reaches the box as a line feed.
            EXPECT_EQ(box->text(), QStringLiteral("「リリア」：\nいいですか？"));
            for (QAbstractButton* b : box->buttons())
                if (b->text() == text) b->click();
        });
        EXPECT_EQ(platform.confirm("「リリア」：\rいいですか？"), expected) << label;
    }
}

// Enter on the box takes its default: Yes for a plain question, No where Yes loses something;
// through the recording's tap too, as the game runs it.
TEST_F(DesktopPlatform, EnterTakesTheDefaultAnswer) {
    script::PlatformTap tap(platform);
    std::vector<bool> told;
    tap.answered = [&](bool yes) { told.push_back(yes); };
    for (bool default_no : {false, true}) {
        QTimer::singleShot(50, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("ヴェル・ソラ・Ｍ"));
            box->defaultButton()->click();
        });
        bool yes =
            default_no ? tap.confirm_default_no("終了しますか？") : tap.confirm("終了しますか？");
        // Without default_no the answer is true, with it false, so the tap reports true, then
        // false.
        EXPECT_EQ(yes, !default_no);
    }
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(DesktopPlatform, DrawTextPaintsThePictureInTheFontColour) {
    Picture pic;
    pic.resize(100, 40, 0x000000);
    Font font{"ＭＳ ゴシック", 16, true, 0xFFFFFF};
    platform.draw_text(pic, 18, 20, "あ", font);
    int lit = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x)
            if (pic.at(x, y) != 0) {
                ++lit;
                EXPECT_GE(x, 18);
                EXPECT_GE(y, 20);
                // A glyph 16 wide fills columns 18 to 33; the bound lets one more, 34, be lit.
                EXPECT_LT(x, 18 + 17);
            }
    // The bounds checks in the loop also pass on a blank picture, so some pixels must be lit.
    EXPECT_GT(lit, 20);
    EXPECT_EQ(pic.pixels.size(), 100u * 40u);

    const int one = platform.text_width("あ", font);
    EXPECT_GT(one, 0);
    EXPECT_EQ(platform.text_width("ああ", font), 2 * one); // a monospaced font
}

} // namespace
} // namespace verusora
