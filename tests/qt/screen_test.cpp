// The window on screens of every size: the first start's zoom, only zooms that fit, the
// windows kept on the screen, boxes at the zoom, and full screen.
#include "qt/desktop.h"
#include "qt/game_view.h"
#include "qt/qt_platform.h"
#include "qt/settings_dialog.h"
#include "qt_app.h"
#include "shell/start_up.h"

#include <QComboBox>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace verusora {
namespace {

QSettings kept_settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("verusora"),
                     QStringLiteral("verusora"));
}

// The game as main() starts it, on one of the test screens, with SETTINGS already kept.
class OnScreen : public ::testing::Test {
  protected:
    OnScreen() : platform(false), g(platform, GAME_DIR, 5) { test::qt_app(); }
    void start(const char* screen_name,
               std::initializer_list<std::pair<const char*, QVariant>> settings = {}) {
        {
            QSettings q = kept_settings();
            q.clear();
            for (const auto& [key, value] : settings) q.setValue(QLatin1String(key), value);
        }
        screen = test::test_screen(screen_name);
        ASSERT_NE(screen, nullptr) << screen_name;
        view = std::make_unique<GameView>(g, true);
        platform.attach(g, *view);
        main()->setScreen(screen);
        desktop = std::make_unique<Desktop>(*view, &platform.fast(), nullptr);
        start_up(g);
        view->sync();
        QCoreApplication::processEvents();
    }
    QWidget* main() { return view->main_window().widget(); }
    void key(int k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(main(), static_cast<Qt::Key>(k), mods);
        QCoreApplication::processEvents();
    }
    // The whole window, title bar included, lies on the screen's free area.
    void expect_on_screen(QWidget* w) {
        EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()))
            << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
            << w->frameGeometry().width() << "x" << w->frameGeometry().height();
    }

    QtPlatform platform;
    Game g;
    QScreen* screen = nullptr;
    std::unique_ptr<GameView> view;
    std::unique_ptr<Desktop> desktop;
};

// The zoom comes from the window as start-up lays it out (711 x 395), not the design surface.
TEST_F(OnScreen, TheFirstStartTakesTheLargestZoomInFourFifthsOfTheScreen) {
    for (auto [name, zoom] : {std::pair{"b-1920x1080", 2}, std::pair{"c-3840x2160", 4}}) {
        SCOPED_TRACE(name);
        desktop.reset();
        start(name);
        EXPECT_EQ(desktop->settings().zoom, zoom);
        EXPECT_EQ(main()->size(), QSize(711 * zoom, 395 * zoom));
        EXPECT_EQ(main()->screen(), screen);
        expect_on_screen(main());
        EXPECT_EQ(kept_settings().value("window/zoom").toInt(), zoom);
    }
}

// The first show's settings are written once the event loop runs: a game that ends before
// that still leaves them in the file.
TEST_F(OnScreen, TheFirstZoomIsKeptEvenIfTheGameEndsAtOnce) {
    kept_settings().clear();
    view = std::make_unique<GameView>(g, true);
    main()->setScreen(test::test_screen("b-1920x1080"));
    desktop = std::make_unique<Desktop>(*view, nullptr, nullptr);
    start_up(g);
    view->sync();
    desktop.reset();
    EXPECT_EQ(kept_settings().value("window/zoom").toInt(), 2);
}

TEST_F(OnScreen, OnlyZoomsThatFitAreOfferedAndARememberedOneIsCapped) {
    // Kept from a larger screen, with a place that put the title bar off this one.
    start("b-1920x1080", {{"window/zoom", 4}, {"window/x", -461}, {"window/y", -211}});
    EXPECT_EQ(desktop->settings().zoom, 2);
    EXPECT_EQ(main()->size(), QSize(1422, 790));
    expect_on_screen(main());
    key(Qt::Key_Equal, Qt::ControlModifier); // 3x would be 2133 x 1185
    EXPECT_EQ(desktop->settings().zoom, 2);
    EXPECT_EQ(main()->size(), QSize(1422, 790));
    desktop->open_settings();
    auto* zoom = desktop->dialog()->findChild<QComboBox*>(QStringLiteral("zoom"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->count(), 2);
    EXPECT_EQ(zoom->currentIndex(), 1);
    desktop->dialog()->close();
    // After each zoom change the window is still wholly on the screen.
    main()->move(screen->geometry().topLeft() + QPoint(1100, 600));
    key(Qt::Key_Minus, Qt::ControlModifier);
    expect_on_screen(main());
    key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(desktop->settings().zoom, 2);
    expect_on_screen(main());
}

TEST_F(OnScreen, MovedToASmallerScreenTheWindowTakesAZoomThatFits) {
    start("c-3840x2160", {{"window/zoom", 3}});
    ASSERT_EQ(desktop->settings().zoom, 3);
    QScreen* smaller = test::test_screen("b-1920x1080");
    main()->move(smaller->geometry().topLeft() + QPoint(300, 100));
    QCoreApplication::processEvents();
    ASSERT_EQ(main()->screen(), smaller);
    QCoreApplication::processEvents(); // the zoom follows the screen, and the window the zoom
    EXPECT_EQ(desktop->settings().zoom, 2);
    EXPECT_EQ(main()->size(), QSize(1422, 790));
    expect_on_screen(main());
}

TEST_F(OnScreen, TheStoryWindowIsPlacedOnTheScreenEveryTimeItShows) {
    start("b-1920x1080", {{"window/zoom", 1}});
    QWidget* story = view->story_window().widget();
    g.form.set_visible(false);
    g.form2.set_visible(true);
    view->sync();
    ASSERT_TRUE(story->isVisible());
    expect_on_screen(story);
    // Low on the screen at 1x, then hidden; shown again after Ctrl+= it would reach below it.
    story->move(screen->geometry().left() + 1500, 560);
    g.form2.set_visible(false);
    g.form.set_visible(true);
    view->sync();
    key(Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_EQ(desktop->settings().zoom, 2);
    g.form.set_visible(false);
    g.form2.set_visible(true);
    view->sync();
    ASSERT_TRUE(story->isVisible());
    EXPECT_EQ(story->size(), QSize(898, 906));
    expect_on_screen(story);
}

// Boxes and the settings window are drawn at the window's zoom, not at 1x beside it.
TEST_F(OnScreen, BoxesAndTheSettingsWindowFollowTheZoom) {
    start("c-3840x2160", {{"window/zoom", 3}});
    ASSERT_EQ(desktop->settings().zoom, 3);
    const QFont plain = QApplication::font();
    auto grown = [&](const QFont& f) {
        return plain.pointSizeF() > 0 ? f.pointSizeF() / plain.pointSizeF()
                                      : static_cast<double>(f.pixelSize()) / plain.pixelSize();
    };
    double box_scale = 0;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box_scale = grown(box->font());
        box->accept();
    });
    platform.alert("名前を入力してください");
    EXPECT_DOUBLE_EQ(box_scale, 3);
    desktop->open_settings();
    EXPECT_DOUBLE_EQ(grown(desktop->dialog()->font()), 3);
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(grown(desktop->dialog()->font()), 2);
}

// The window model centred on black: a whole zoom where it fills at least three quarters of
// the screen, else the fractional zoom that fits.
TEST_F(OnScreen, FullScreenCentresTheWindowOnBlack) {
    struct Case {
        const char* screen;
        double scale;
        QRect picture; // on the screen
    };
    const Case cases[] = {
        {"b-1920x1080", 1920.0 / 711, {0, 6, 1920, 1067}},
        {"d-1366x768", 1366.0 / 711, {0, 4, 1366, 759}},
        {"e-1280x800", 1280.0 / 711, {0, 44, 1280, 711}},
        {"c-3840x2160", 5, {142, 92, 3555, 1975}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        desktop.reset();
        start(c.screen, {{"window/zoom", 1}});
        const QRect windowed = main()->geometry();
        key(Qt::Key_F11);
        ASSERT_TRUE(view->main_window().full_screen());
        EXPECT_EQ(main()->geometry(), screen->geometry());
        EXPECT_DOUBLE_EQ(view->main_window().scale().factor, c.scale);
        EXPECT_EQ(view->main_window().scale().origin, c.picture.topLeft());
        // The message line where the scaled design puts it; black round the picture.
        const QRect line =
            zoomed(QRect(156, 208, 201, 157), c.scale).translated(c.picture.topLeft());
        EXPECT_EQ(view->main_window().find("moji_l")->widget()->geometry(), line);
        const QImage shot = main()->grab().toImage();
        EXPECT_EQ(shot.size(), screen->geometry().size());
        const QPoint corner = c.picture.top() > 0 ? QPoint(c.picture.center().x(), 0)
                                                  : QPoint(0, c.picture.center().y());
        EXPECT_EQ(QColor(shot.pixel(corner)), QColor(Qt::black));
        // The window's own colour beside the title panel's right edge (705 of 711).
        const QPoint beside =
            c.picture.topLeft() + QPoint(zoomed(708, c.scale), zoomed(200, c.scale));
        EXPECT_EQ(QColor(shot.pixel(beside)), QColor(0x40, 0x80, 0x80));
        EXPECT_TRUE(kept_settings().value("window/full_screen").toBool());
        // Back at the zoom and the place it had; Alt+Enter toggles as F11 does.
        key(Qt::Key_Return, Qt::AltModifier);
        EXPECT_FALSE(view->main_window().full_screen());
        EXPECT_EQ(main()->size(), QSize(711, 395));
        EXPECT_EQ(main()->geometry(), windowed);
        EXPECT_FALSE(kept_settings().value("window/full_screen").toBool());
    }
}

// At a fractional scale a picture is blown up by whole pixels and then averaged down: an edge
// between two colours is at most one screen pixel wide, where a smooth scale from 1x blurs it
// over two, and stripes of one width stay within a pixel of each other.
TEST_F(OnScreen, FullScreenPicturesStaySharpAtAFractionalScale) {
    start("d-1366x768", {{"window/zoom", 1}});
    g.form.start_box.hide();
    Picture& pic = g.form.cg.picture;
    pic.resize(200, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) pic.set(x, y, (x / 4) % 2 ? 0xFF0000 : 0x0000FF);
    g.form.cg.touch();
    view->sync();
    key(Qt::Key_F11);
    ASSERT_FALSE(view->main_window().scale().whole());
    const QImage shot = main()->grab().toImage();
    const QRect cg = view->main_window().find("cg")->widget()->geometry();
    int widest_edge = 0, edge = 0;
    std::vector<int> stripes; // the widths of the whole stripes of one colour
    int run = 0;
    bool run_red = false;
    for (int x = cg.left(); x <= cg.right(); ++x) {
        const QColor c(shot.pixel(x, cg.center().y()));
        const bool red = c.red() > 240 && c.blue() < 15;
        const bool pure = red || (c.blue() > 240 && c.red() < 15);
        if (pure && run > 0 && red != run_red) { // an edge on a pixel's border
            if (x - run > cg.left()) stripes.push_back(run);
            run = 0;
        }
        if (pure) {
            ++run;
            run_red = red;
            widest_edge = std::max(widest_edge, edge);
            edge = 0;
        } else {
            if (run > 0 && x - run > cg.left()) stripes.push_back(run);
            run = 0;
            ++edge;
        }
    }
    EXPECT_LE(widest_edge, 1);
    ASSERT_GT(stripes.size(), 10u);
    const auto [thinnest, thickest] = std::minmax_element(stripes.begin(), stripes.end());
    EXPECT_LE(*thickest - *thinnest, 1) << ::testing::PrintToString(stripes);
}

TEST_F(OnScreen, FullScreenIsRememberedForTheNextStart) {
    start("d-1366x768", {{"window/zoom", 1}});
    key(Qt::Key_F11);
    ASSERT_TRUE(view->main_window().full_screen());
    desktop.reset();
    view.reset();
    view = std::make_unique<GameView>(g, true);
    platform.attach(g, *view);
    desktop = std::make_unique<Desktop>(*view, &platform.fast(), nullptr);
    view->sync();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->main_window().full_screen());
    EXPECT_EQ(main()->screen(), screen);
    EXPECT_EQ(main()->geometry(), screen->geometry());
}

} // namespace
} // namespace verusora
