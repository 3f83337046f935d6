/*
 * Sends clicks, keys and input method events to real Qt widgets and checks that the game's model
 * and its view agree. TitleView runs the started game behind a whole GameView, while InputView and
 * LateView put a few controls in a bare Window and act as its InputSink themselves. Input goes
 * from the widget to a model handler, and the widget must then show what the model holds. A change
 * that a test makes in the model is followed by sync() or mirror() before the widgets are checked.
 */
#include "game/game.h"
#include "qt/control_view.h"
#include "qt/display_text.h"
#include "qt/game_view.h"
#include "qt/shot.h"
#include "qt_app.h"
#include "shell/form/define.h"
#include "shell/start_up.h"

#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace verusora {
namespace {

using test::qt_app;
using test::QuietPlatform;

// The title screen as the game shows it after start-up.
class TitleView : public ::testing::Test {
  protected:
    TitleView() : g(platform, GAME_DIR, 7) {
        // Qt allows no widget before there is a QApplication, so qt_app() comes before the view.
        // The game is bound and started first, so that the view's first sync() already finds the
        // title screen.
        bind_game(g);
        qt_app();
        start_up(g);
        view = std::make_unique<GameView>(g, true);
        view->sync();
    }
    // The name must belong to a control of the main window, as the result of find() is used at
    // once. Callers cast the widget to its Qt class unchecked, so they must know the control's
    // kind.
    QWidget* widget(const char* name) { return view->main_window().find(name)->widget(); }
    // Whether what the player sees at a point of the window is the control or inside it.
    bool seen_in(QPoint p, const char* name) {
        // childAt() gives the innermost visible widget at the point, often a button or label, so
        // the climb through its parents is what lets a panel count as seen. Where no child lies it
        // gives null, and the answer is false.
        for (QWidget* w = view->main_window().widget()->childAt(p); w; w = w->parentWidget())
            if (w->objectName() == QLatin1String(name)) return true;
        return false;
    }

    // The order matters: g is built from platform, and view, declared last, is destroyed before
    // the game it shows.
    QuietPlatform platform;
    Game g;
    std::unique_ptr<GameView> view;
};

TEST_F(TitleView, WindowAndTitlePanelStandAtTheirPlaces) {
    // The streamed part is evaluated only when the assertion fails, so front() is never called on
    // an empty list.
    ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
    QWidget* main = view->main_window().widget();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->size(), QSize(711, 395));
    EXPECT_EQ(main->minimumSize(), main->maximumSize()); // not resizable
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ヴェルミナ★ソラＭｅｒｉｄｉａ　ver1.4"));
    EXPECT_EQ(main->palette().color(QPalette::Window), QColor(0x40, 0x80, 0x80));
    EXPECT_FALSE(view->story_window().widget()->isVisible());

    struct Place {
        const char* name;
        QRect rect;
        bool visible;
    };
    // Each rectangle is x, y, width and height within the parent widget. A widget that is merely
    // covered by another still counts as visible in Qt, so this table can't tell what lies on top;
    // the seen_in() checks below do that.
    const Place places[] = {
        {"start_box", {0, 0, 705, 389}, true},     {"about_box", {552, 216, 153, 133}, true},
        {"cg", {157, 4, 200, 200}, true},          {"moji_l", {156, 208, 201, 157}, true},
        {"BitBtn3", {360, 4, 52, 45}, true},       {"BitBtn1", {480, 4, 69, 45}, true},
        {"hp_l", {388, 247, 157, 13}, true},       {"help_box", {0, 0, 705, 389}, false},
        {"name_box", {144, 152, 425, 217}, false}, {"e_state", {2, 4, 152, 84}, false},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(widget(p.name)->geometry(), p.rect);
        EXPECT_EQ(widget(p.name)->isVisible(), p.visible);
    }
    EXPECT_EQ(static_cast<QPushButton*>(widget("BitBtn3"))->text(), QStringLiteral("ＡVＯＵＴ"));
    EXPECT_EQ(static_cast<QPushButton*>(widget("Button11"))->text(), QStringLiteral("card・剣"));

    // The title panel covers the permanent displays; the technique panel shows over it.
    EXPECT_TRUE(seen_in({250, 300}, "start_box"));
    EXPECT_TRUE(seen_in({380, 20}, "start_box"));
    EXPECT_TRUE(seen_in({620, 300}, "about_box"));
}

TEST_F(TitleView, ClickOnHelpButtonOpensHelpOverTheTitle) {
    QTest::mouseClick(widget("BitBtn3"), Qt::LeftButton);
    // The click itself is delivered at once; this runs whatever it left in the event queue before
    // the results are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(g.form.help_box.visible);
    EXPECT_TRUE(widget("help_box")->isVisible());
    EXPECT_TRUE(seen_in({250, 300}, "help_box"));
    // The slider must stand where the model's position is, not at the 0 a new QSlider starts with.
    EXPECT_EQ(static_cast<QSlider*>(widget("e_sp_l"))->value(), g.form.e_sp_l.track_pos);
    ASSERT_FALSE(platform.waves.empty());
    EXPECT_EQ(platform.waves.back(), "1.wav");
    // A view made afresh, as for a shot, stacks the panel shown last on top too.
    {
        // A second view of the same game, alive beside the fixture's own; the block destroys it
        // before the next click.
        GameView fresh(g, false);
        fresh.sync();
        // seen_in() looks at the fixture's view only, so its climb is repeated here for the fresh
        // one. It ends at null when help_box is not among the parents.
        QWidget* at = fresh.main_window().widget()->childAt(250, 300);
        while (at && at->objectName() != QLatin1String("help_box")) at = at->parentWidget();
        EXPECT_NE(at, nullptr);
    }

    QTest::mouseClick(widget("BitBtn2"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(widget("help_box")->isVisible());
    EXPECT_TRUE(seen_in({250, 300}, "start_box"));
}

// The name panel, shown after じゅくれんど, lies over it with the title it sits in, from the
// very first start.
TEST_F(TitleView, APanelShownInsideTheTitleLiesOverThePermanentPanels) {
    QTest::mouseClick(widget("Button1"), Qt::LeftButton); // a new game; the box answers yes
    QCoreApplication::processEvents();
    ASSERT_TRUE(widget("name_box")->isVisible());
    for (const char* name : {"Button81", "Button72", "Button74", "Button76", "Button78"}) {
        const QWidget* b = widget(name);
        // The point is 3 pixels in from the button's right edge and 8 below its top, turned into
        // window coordinates for childAt(). Near the edge it also catches a neighbour that covers
        // just the button's end, which a point in the middle would miss.
        const QPoint right_edge = b->mapTo(view->main_window().widget(), QPoint(b->width() - 3, 8));
        EXPECT_TRUE(seen_in(right_edge, name)) << name;
    }
}

TEST_F(TitleView, ScreenshotIsThePngOfTheWindow) {
    const std::filesystem::path file = std::filesystem::path(SHOT_DIR) / "title.png";
    // A picture left by an earlier run would otherwise let the test pass without a new one.
    // Removing a file that isn't there is no error.
    std::filesystem::remove(file);
    ASSERT_TRUE(save_window_png(g, file));
    QImage shot(QString::fromStdString(file.string()));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(711, 395));
    // The title panel covers x 0 to 704 and y 0 to 388, so this point lies in the strip left free
    // at the right and bottom.
    EXPECT_EQ(shot.pixelColor(708, 392), QColor(0x40, 0x80, 0x80)); // the window's background
    QSet<QRgb> colours; // the panel's frame, captions and buttons are drawn
    // Every second pixel in both directions is enough: 356 by 198 samples. A window with nothing
    // drawn on it would give a single colour.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 10);
}

TEST_F(TitleView, TimersTickUnlessBlocked) {
    int blinks = 0, scrolls = 0;
    // The counters replace the handlers the game had set, so a tick here only counts.
    g.form.mark_blink_timer.on_timer = [&] { ++blinks; };
    g.form.opening_timer.on_timer = [&] { ++scrolls; }; // disabled at start
    // qWait() keeps the event loop running while it waits; a plain sleep would let no timer fire.
    QTest::qWait(400);
    EXPECT_GE(blinks, 2);
    EXPECT_EQ(scrolls, 0);

    view->block();
    // Read after block(), so ticks that came before it don't count against the blocked stretch.
    int before = blinks;
    QTest::qWait(250);
    EXPECT_EQ(blinks, before);
    view->unblock();

    g.form.opening_timer.start();
    view->sync();
    QTest::qWait(100);
    EXPECT_GT(scrolls, 0);
}

TEST(DisplayText, CarriageReturnBreaksAndCutHalvesVanish) {
    // Each lone \r makes one line break, so two in a row leave an empty line, while \r\n together
    // makes one break and not two.
    const std::pair<std::string, QString> cases[] = {
        {"ＡＵＴＯセーブ完了\r\rまたね★", QStringLiteral("ＡＵＴＯセーブ完了\n\nまたね★")},
        {"a\r\nb", QStringLiteral("a\nb")},
        {"あい\xEF\x9E\x82", QStringLiteral("あい")}, // U+F782: the lead byte of a cut character
        {"", QString()},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(display_text(in), out) << in;
}

// A window of its own with the controls that take typed and picked input.
class InputView : public ::testing::Test, public InputSink {
  protected:
    InputView() : g(platform, GAME_DIR, 1) {
        bind_game(g);
        qt_app();
        Window& f = w;
        // The limit counts a kana as two: of the six typed in the test below, five fill the 10 and
        // the sixth is dropped.
        define_control(f, {edit, "edit"}, Kind::edit, nullptr, 0, 0, 120, 20).max_length = 10;
        define_control(f, {list, "list"}, Kind::list_box, nullptr, 0, 30, 120, 80);
        list.set_items({"いち", "に", "さん"});
        define_control(f, {bar, "bar"}, Kind::track_bar, nullptr, 0, 120, 120, 22);
        define_control(f, {label, "label"}, Kind::label, nullptr, 0, 150, 60, 14, "ラベル");
        edit.on_change = [this] { ++changes; };
        list.on_click = [this] { ++clicks; };
        bar.on_change = [this] { ++changes; };
        label.on_mouse_down = [this] { events += "down "; };
        label.on_click = [this] { events += "click "; };
        label.on_mouse_up = [this] { events += "up"; };
        w.client_width = 200;
        w.client_height = 200;
        view = std::make_unique<WindowView>(w, Qt::Window, *this);
        view->widget()->show();
    }
    void send(ControlView& from, std::function<void(Game&)> action) override {
        // Runs the action at once and brings all widgets back to the model. The sender is mirrored
        // once more, with true, because its widget may hold input that the model didn't take.
        action(g);
        view->mirror();
        from.mirror(true);
    }
    QWidget* widget(Control& c) { return view->view_of(c)->widget(); }

    QuietPlatform platform;
    Game g;
    Window w;
    Control edit, list, bar, label;
    // Stands after the game, the window and the controls, so it is destroyed before them.
    std::unique_ptr<WindowView> view;
    int changes = 0, clicks = 0;
    std::string events;
};

TEST_F(InputView, EditKeepsItsByteLimitAndDropsInputDuringAHandler) {
    auto* line = static_cast<QLineEdit*>(widget(edit));
    // The text comes as one input method commit, so it must count as one change, not one for each
    // letter. sendEvent() returns after delivery, and the caption can be read straight away.
    QInputMethodEvent typed; // what an input method commits
    typed.setCommitString(QStringLiteral("あいうえおか"));
    QCoreApplication::sendEvent(line, &typed);
    EXPECT_EQ(edit.caption, "あいうえお");
    EXPECT_EQ(line->text(), QStringLiteral("あいうえお"));
    EXPECT_EQ(changes, 1);

    // Set by hand to act as if a handler were still running; the key press must then leave the
    // model as it was.
    g.handlers_running = 1;
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(edit.caption, "あいうえお");
    EXPECT_EQ(line->text(), QStringLiteral("あいうえお")); // the widget shows the model again
    g.handlers_running = 0;
}

TEST_F(InputView, ListRowsAndTrackBarReachTheModel) {
    auto* rows = static_cast<QListWidget*>(widget(list));
    ASSERT_EQ(rows->count(), 3);
    EXPECT_EQ(rows->item(2)->text(), QStringLiteral("さん"));
    // An item view takes its mouse input on the viewport, and visualItemRect() is in the
    // viewport's coordinates. Rows count from 0, so this clicks the second one.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualItemRect(rows->item(1)).center());
    EXPECT_EQ(list.item_index, 1);
    EXPECT_EQ(clicks, 1);

    auto* slider = static_cast<QSlider*>(widget(bar));
    // The right arrow moves a slider by its single step, here from 0 to 1.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(bar.track_pos, 1);
    EXPECT_EQ(changes, 1);

    // The model moves the other way.
    bar.set_track_pos(8);
    list.set_item_index(2);
    view->mirror();
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(rows->currentRow(), 2);
}

TEST_F(InputView, PressAndReleaseOnALabelClickIt) {
    // The handlers write to one string because their order is what counts: the click comes between
    // press and release.
    QTest::mouseClick(widget(label), Qt::LeftButton);
    EXPECT_EQ(events, "down click up");
    label.hide();
    view->mirror();
    EXPECT_FALSE(widget(label)->isVisible());
}

// Panels never shown get their widgets on first show; a control shown while it could not be
// seen still lands on top of its siblings once it can.
class LateView : public ::testing::Test, public InputSink {
  protected:
    LateView() : g(platform, GAME_DIR, 1) {
        bind_game(g);
        qt_app();
        Window& f = w;
        // under covers x 10 to 89 and y 10 to 39. parked has the same size but ends left of and
        // above the window until a test moves it exactly over under.
        define_control(f, {under, "under"}, Kind::button, nullptr, 10, 10, 80, 30, "under");
        define_control(f, {parked, "parked"}, Kind::button, nullptr, -100, -100, 80, 30, "parked");
        hidden(define_control(f, {panel, "panel"}, Kind::panel, nullptr, 100, 0, 100, 100));
        // low and high fill the same rectangle, x 110 to 169 and y 20 to 49 of the window, so the
        // name seen at (130, 30) tells which is on top.
        define_control(f, {low, "low"}, Kind::button, &panel, 10, 20, 60, 30, "low");
        define_control(f, {high, "high"}, Kind::button, &panel, 10, 20, 60, 30, "high");
        // Hidden before the view is made, so the show() in a test is the first one the view meets.
        parked.hide();
        high.hide();
        w.client_width = 200;
        w.client_height = 100;
        view = std::make_unique<WindowView>(w, Qt::Window, *this);
        view->widget()->show();
    }
    // No test of this fixture sends input through a widget, so nothing is mirrored here; the tests
    // call mirror() themselves.
    void send(ControlView&, std::function<void(Game&)> action) override { action(g); }
    QString seen_at(QPoint p) {
        // Without a climb through the parents, unlike seen_in(): the name is that of the innermost
        // widget, or empty where no child lies.
        QWidget* at = view->widget()->childAt(p);
        return at ? at->objectName() : QString();
    }

    QuietPlatform platform;
    Game g;
    Window w;
    Control under, parked, panel, low, high;
    std::unique_ptr<WindowView> view;
};

TEST_F(LateView, HiddenPanelsControlsAreBuiltOnFirstShowInTheirOrder) {
    EXPECT_EQ(view->widget()->findChild<QWidget*>("low"), nullptr);
    high.show(); // shown while its panel is hidden: on top of low once the panel shows
    // Neither button has a widget yet, so the order set by show() must outlast this mirror()
    // without Qt's own stacking to hold it.
    view->mirror();
    panel.show();
    view->mirror();
    ASSERT_NE(view->widget()->findChild<QWidget*>("low"), nullptr);
    EXPECT_EQ(seen_at({130, 30}), "high");
    EXPECT_TRUE(view->find("low")->widget()->isVisible());
}

TEST_F(LateView, ControlShownOutsideTheWindowComesOnTopWhenMovedIn) {
    parked.show();
    // Mirrored once while still outside, so that showing and moving reach the view as two separate
    // changes.
    view->mirror();
    EXPECT_EQ(seen_at({20, 20}), "under");
    parked.move_to(10, 10);
    view->mirror();
    EXPECT_EQ(seen_at({20, 20}), "parked");
}

TEST_F(LateView, FindBuildsAControlOfAPanelNeverShown) {
    // The search makes the missing widget, under its panel's own. low is not hidden itself, but Qt
    // calls a widget visible only if its parents are too.
    ControlView* v = view->find("low");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->widget()->parentWidget(), view->find("panel")->widget());
    EXPECT_FALSE(v->widget()->isVisible());
}

} // namespace
} // namespace verusora
