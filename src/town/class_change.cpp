/*
 * Offers five classes for money to a hero with enough level and stars. open_class_change labels
 * the buttons and decides which show, and buy_class repeats the real checks before it changes the
 * class and takes the fee. Both rely on the offers table being indexed by class number.
 */
#include "town/class_change.h"

#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/sound.h"

namespace verusora {
namespace {

struct ClassOffer {
    const char* name;
    const char* message;
    int32_t level, stars; // what the hero needs
};

// Entry 0 is a blank filler that makes the index equal to the class number 1 to 5.
constexpr ClassOffer offers[] = {
    {"", "", 0, 0},
    {"ﾐｻｲﾘｽﾄ", "クラスが【ミサイリスト】になった！", 15, 30},
    {"ｱｻｼﾝ", "クラスが【アサシン】になった！", 30, 50},
    {"ﾌｪﾆｯｸｽ", "クラスが【フェニックス】になった！", 50, 70},
    {"天界騎士", "クラスが【天界騎士】になった！", 100, 100},
    {"夢の住人", "クラスが【夢の住人】になった！", 200, 200},
};

constexpr int32_t class_fee = 1000;

} // namespace

std::string class_button_caption(const Game& g, int c) {
    // Levels sit at the even places of class_table, so class 3 reads element 6. Level 0 gives the
    // bare name, 4 gives four stars, and 5 or more the MAX mark.
    int level = g.state.class_table[2 * c];
    std::string caption = offers[c].name;
    if (level > 4) return caption + "＞MAX";
    for (int i = 0; i < level; ++i) caption += "★";
    return caption;
}

void open_class_change(Game& g) {
    MainForm& f = g.form;
    play_sound(g, sound::click);
    f.wat_box.show();
    f.shop_box.hide();
    f.moji_l.set_caption(
        "ﾏｰﾗｰ「1000円でクラスチェンジできるわよ。でもＬＶと星がそれぞれ一定以上ないと"
        "ダメだけどね！」");
    for (int c = 1; c <= 5; ++c) f.wat_bk(c).set_caption(class_button_caption(g, c));
    // These thresholds only show the offers; buying asks the class's own requirement.
    bool fourth = g.state.stars >= 70, fifth = g.state.stars >= 100;
    f.wat_bk(4).set_visible(fourth);
    f.wat_bkl(4).set_visible(fourth);
    f.wat_bk(5).set_visible(fifth);
    f.wat_bkl(5).set_visible(fifth);
}

void buy_class(Game& g, int c) {
    GameState& s = g.state;
    const ClassOffer& o = offers[c];
    if (s.current_class == c) return refuse(g, "君は今このクラスだよ？");
    // Stars are a condition and are not spent; the price is the money alone.
    if (s.hero_level < o.level || s.stars < o.stars) return refuse(g, "必要なＬｖと星が足りないよ");
    if (s.money < class_fee) return refuse(g, "クラスチェンジには1000円必要よ");
    play_sound(g, sound::accepted);
    s.current_class = static_cast<uint8_t>(c);
    s.money -= class_fee;
    show_message(g, o.message);
}

} // namespace verusora
