#include "town/card_shop.h"

#include "shell/message.h"
#include "shell/score.h"
#include "shell/sound.h"
#include "state/numbers.h"
#include "town/items.h"

#include <functional>

namespace verusora {
namespace {

constexpr int32_t card_fee = 10;

void add(int32_t& field, int64_t amount) {
    field = sat32(int64_t{field} + amount);
}

bool has_pet(const Game& g) {
    return g.state.item_owned[300] == 1;
}

// The rare cards trade for an item the hero lacks, or for the fallback when the drawn one is
// owned or does not exist.
std::string trade_item(Game& g, int item, const std::string& before, const std::string& after,
                       const std::function<std::string()>& fallback) {
    const Item& it = g.tables.item_table[item];
    if (g.state.item_owned[item] || it.name.empty()) return fallback();
    g.state.item_owned[item] = 1;
    return before + it.name + after;
}

// A card that raises the pet, or the curse attribute when there is no pet.
std::string pet_card(Game& g, int32_t& field, int amount, const std::string& text,
                     bool shows_old_value) {
    if (!has_pet(g)) {
        g.state.attr_curse += 3;
        return "変ったカードだ。<呪>の属性を1上げよう。";
    }
    int32_t before = field;
    add(field, amount);
    return text + std::to_string(shows_old_value ? before : field);
}

} // namespace

void open_card_shop(Game& g) {
    MainForm& f = g.form;
    play_sound(g, "1.wav");
    f.item_use.set_caption("【カード】の交換");
    f.card_l.set_caption("");
    f.card_l2.set_caption("交換料金 0円");
    f.card_box.show();
    f.item_box.show();
    fill_item_list(g);
    f.moji_l.set_caption(
        "ｶｰﾄﾞﾏｽﾀｰ「何かカードもってる？持っているカードを選択して、【カードの交換】"
        "ボタンを押してよ。」");
    f.item_list.set_item_index(-1);
    f.item_about.set_caption("");
    f.item_mark.show();
    f.shop_box.hide();
}

void leave_card_shop(Game& g) {
    MainForm& f = g.form;
    play_sound(g, "1.wav");
    f.card_box.hide();
    f.wat_box.hide();
    f.item_box.hide();
    f.shop_box.show();
}

CardReward card_reward(Game& g, int32_t number, int32_t r) {
    GameState& s = g.state;
    const std::string& hero = s.hero_name;
    switch (number) {
    case 0:
        add(s.lifespan, 10);
        return {"まあまあのカードかな。寿命を10増やしてあげるよ"};
    case 1:
        add(s.lifespan, 20);
        return {"結構いいカードかな。寿命を20増やしてあげるよ"};
    case 2:
        add(s.money, 300);
        return {"結構マニア受けするカードだね。お金300円上げるよ"};
    case 3:
        add(s.stars, 1);
        return {"うーん。マニア受けするけど、大したことはないカードかな。星を1個あげるよ。"};
    case 4:
        add(s.money, 1);
        return {"ははは。ヘボカードだよ、これ。お金1円だけあげる。くすくす。"};
    case 5:
        add(s.hero_max_hp, 10);
        s.lifespan = 1;
        return {"なんて恐ろしい！こ､これは呪いのカードだ････､" + hero +
                "君の寿命が1になり【最大Hp】が10上がった!"};
    case 6:
        s.attr_sun += 3;
        return {"特殊なカードだね、<太陽>の属性を1上げよう。"};
    case 7:
        s.attr_water += 3;
        return {"特殊なカードだね、<水>の属性を1上げよう。"};
    case 8:
        s.attr_demon += 3;
        return {"特殊なカードだね、<魔>の属性を1上げよう。"};
    case 9:
        s.attr_angel += 3;
        return {"特殊なカードだね、<天使>の属性を1上げよう。"};
    case 10:
        add(s.defence, 1);
        return {"雰囲気のいいカードだ。【防御力】を1上げよう。"};
    case 11:
        s.attr_wind += 3;
        return {"特殊なカードだね、<風>の属性を1上げよう。"};
    case 12:
        s.attr_dream += 3;
        return {"特殊なカードだね、<夢>の属性を1上げよう。"};
    case 13:
        add(s.luck, 1);
        return {"雰囲気のいいカードだ。【運】を1上げよう。"};
    case 14:
        s.attr_past += 3;
        return {"不思議なカードだ、【過去】を1上げよう。"};
    case 15:
        s.attr_betrayal += 3;
        return {"不思議なカードだ、【裏切り】を1上げよう。"};
    case 16:
        add(s.hero_level, 1);
        return {"なかなかいいカードだね。" + hero + "君の【レベル】を1上げてあげよう"};
    case 17:
        add(s.hero_level, -1);
        return {"なんて汚いカードだっ。" + hero + "君の【レベル】を1下げさせてもらうよ"};
    case 18:
        add(s.hero_max_hp, 2 * r);
        return {"こういうカード好きだな。" + hero + "君の【最大ＨＰ】を" + std::to_string(2 * r) +
                "上げてあげよう"};
    case 19:
        add(s.hero_max_mp, r);
        return {"うん、このカード好きだな。" + hero + "君の【最大ＭＰ】を" + std::to_string(r) +
                "上げてあげよう"};
    case 20:
        return {
            trade_item(g, g.random(18) + 51, "珍しいカードだ！「", "」と交換してあげるよ。", [&] {
                add(s.money, 700);
                return std::string("珍しいカードだ。700円あげよう");
            })};
    case 21:
        return {trade_item(g, g.random(51), "希なカードだね。「", "」と交換しよう。", [&] {
            add(s.stars, 5);
            return std::string("希なカードだね。星を5個あげよう");
        })};
    case 22: {
        int32_t n = sat32(int64_t{s.spirit_value} / 10 + 3);
        add(s.spirit_value, n);
        return {"・・・・よくあるカードだな。精霊を" + std::to_string(n) + "引き出して上げよう。"};
    }
    case 23:
        add(s.max_lifespan, 10);
        return {"これこそ幸運のカードだ！" + hero + "君の【寿命の最大値】を10上げよう！"};
    case 24:
        add(s.money, 70);
        return {"・・・・普通のカードだね。お金70円で交換だな。"};
    case 25:
        return {trade_item(g, g.random(256) + 512, "美しいカードだ。「", "」と交換しよう。", [&] {
            add(s.stars, 5);
            return std::string("美しいカードだ。星を5個あげよう");
        })};
    case 26:
        add(s.stars, 10);
        return {"まさしく幻のレアカード！星を10個あげるよ"};
    case 27:
        show_message(g,
                     "うーん？？････どうしてだろう、僕も知らないカードだ････。これは君がもっていた"
                     "方がいい。");
        fill_item_list(g);
        g.form.card_l.set_caption("");
        g.form.card_l2.set_caption("交換料金 0円");
        return {"", true};
    case 28:
        return {pet_card(g, s.pet_strength, 1,
                         "変ったカードだ。君のペットの【強さ】を1上げてあげよう\r強さ：", false)};
    case 29:
        return {pet_card(g, s.pet_wisdom, 1,
                         "変ったカードだ。君のペットの【賢さ】を1上げてあげよう\r賢さ：", true)};
    case 30:
        return {pet_card(g, s.pet_life, 3,
                         "変ったカードだ。君のペットの【生命】を3増やしてあげよう\r生命：", false)};
    case 31:
        return {pet_card(g, s.pet_friendship, 1,
                         "変ったカードだ。君のペットとの【友情】を1増やしてあげよう\r友情：",
                         true)};
    case 32:
        show_message(g, "お・・・恐ろしい！！！ああああ！！！！！");
        s.map_unlocked[21] = 1;
        return {"", true};
    case 33:
        show_message(
            g,
            "とうとう見つけたんだね、このカードを。・・・【カードマスター】の称号を君に授けよう。");
        if (!s.title_flags[0]) {
            s.title_flags[0] = 1;
            add_score(g, 1000, "ExtraCode!");
        }
        return {"", true};
    default:
        return {};
    }
}

void exchange_card(Game& g, int item) {
    GameState& s = g.state;
    MainForm& f = g.form;
    if (item < 0 || item >= item_count) return;
    if (s.money < card_fee) {
        play_sound(g, "off1.wav");
        show_message(g, "ｶｰﾄﾞﾏｽﾀｰ｢お金が足りないよ？」");
        return;
    }
    play_sound(g, "off1.wav");
    if (!g.platform.confirm("このカードを交換してもらいますか？")) return;
    play_sound(g, "item.wav");
    f.moji_l.set_font_color(message_result);
    int32_t r = g.random(2) + 1;
    CardReward reward = card_reward(g, g.tables.item_table[item].value, r);
    if (reward.kept) return;
    s.item_owned[item] = 0;
    add(s.money, -card_fee);
    f.card_l.set_caption("");
    f.card_l2.set_caption("交換料金 0円");
    show_message_at_once(g, "＞" + g.tables.item_table[item].name + "\r\r" + reward.text);
    fill_item_list(g);
}

} // namespace verusora
