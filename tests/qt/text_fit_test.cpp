// Text that fits its label: lines broken only where Japanese may break, and a label too small
// for its text drawn at a size that fits.
#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/game_view.h"
#include "qt/painted_control.h"
#include "qt_app.h"
#include "shell/start_up.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace verusora {
namespace {

// The lines a layout of WIDTH pixels makes of the label text.
QStringList lines_of(const std::string& text, const Font& font, int width) {
    const QString shown = wrapped_text(text);
    QTextLayout layout(shown, qt_font(font));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << shown.mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed();
    }
    layout.endLayout();
    return lines;
}

TEST(TextFit, LinesBreakOnlyWhereJapaneseMayBreak) {
    test::qt_app();
    const Font font{"ＭＳ Ｐゴシック", 12, true, 0};
    struct Case {
        const char* text;
        int width;
        QStringList lines;
    };
    const Case cases[] = {
        {"クラスチェンジ料金：１０００円", 140, {"クラスチェンジ料金：", "１０００円"}},
        {"100000円／魔女が描かれている", 100, {"100000円／", "魔女が", "描かれている"}},
        {"経験値と早送りと通常", 55, {"経験値と", "早送りと", "通常"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines_of(c.text, font, c.width), c.lines) << c.text;
}

class ShownLabels : public ::testing::Test {
  protected:
    ShownLabels() : g(platform, GAME_DIR, 7) {
        test::qt_app();
        start_up(g);
        view = std::make_unique<GameView>(g, true);
        view->sync();
    }
    // Paints the label as the player sees it and tells whether its whole text fits in it.
    bool fits(Control& c) {
        auto* painted = dynamic_cast<PaintedControl*>(view->main_window().view_of(c)->widget());
        if (!painted) return false;
        painted->grab();
        const QString text = c.word_wrap ? wrapped_text(c.caption) : display_text(c.caption);
        const QRect room(0, 0, painted->width(), painted->height());
        const QRect need = QFontMetrics(painted->shown_font())
                               .boundingRect(room, c.word_wrap ? Qt::TextWordWrap : 0, text);
        font_px = painted->shown_font().pixelSize();
        return need.width() <= room.width() && need.height() <= room.height();
    }
    test::QuietPlatform platform;
    Game g;
    std::unique_ptr<GameView> view;
    int font_px = 0;
};

// The star shop's 絵画1 label once lost its last character; the save line on the help panel
// was cut in a data folder with a long path.
TEST_F(ShownLabels, ALabelTooSmallForItsTextIsDrawnSmaller) {
    g.form.start_box.hide();
    g.form.star_box.show();
    view->sync();
    EXPECT_TRUE(fits(g.form.Button38l)) << g.form.Button38l.caption;
    EXPECT_LT(font_px, g.form.Button38l.font.size_px);
    EXPECT_TRUE(fits(g.form.Button13l)); // one that fits keeps its size
    EXPECT_EQ(font_px, g.form.Button13l.font.size_px);

    g.form.star_box.hide();
    g.form.help_box.show();
    g.form.save_path_l.set_caption("セーブ：/home/a-player-with-a-long-name/.local/share/verusora/"
                                   "10.wav（記録：recordings/）");
    view->sync();
    EXPECT_TRUE(fits(g.form.save_path_l));
}

} // namespace
} // namespace verusora
