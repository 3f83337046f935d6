/*
 * Runs the counter where a card is given up for a reward. exchange_card checks the card and the
 * money, asks for confirmation, and lets card_reward change the game state and return the text to
 * show. Simple rewards come from the gains table and the others from a switch on the card's
 * number. A reward marked as kept ends the exchange before the card and the fee are taken.
 */
#include "town/card_shop.h"

#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/score.h"
#include "shell/sound.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "town/items.h"

#include <functional>

namespace verusora {
namespace {

constexpr int32_t card_fee = 10;

// The rare cards trade for an item the hero lacks, or for the fallback when the drawn one is
// owned or does not exist.
std::string trade_item(Game& g, int item, const std::string& before, const std::string& after,
                       const std::function<std::string()>& fallback) {
    // The fallback is a callable rather than a ready text because it also pays out money or stars,
    // which must happen only when the trade falls through.
    const Item& it = g.tables.item_table[item];
    if (g.state.item_owned[item] || it.name.empty()) return fallback();
    g.state.item_owned[item] = 1;
    return before + it.name + after;
}

// A card that raises the pet, or the curse attribute when there is no pet.
std::string pet_card(Game& g, int32_t& field, int amount, const std::string& text,
                     bool shows_old_value) {
    if (!has_pet(g.state)) {
        raise_attribute(g.state.attr_curse);
        return "変ったカードだ。<呪>の属性を1上げよう。";
    }
    // The old value is saved before the gain because some cards report it: with shows_old_value
    // set, a field at 5 is shown as 5 although it has just been raised.
    int32_t before = field;
    add(field, amount);
    return text + std::to_string(shows_old_value ? before : field);
}

// The cards that only add to one field: {number, field, an attribute point?, amount, text}.
struct Gain {
    int32_t number;
    // A pointer to member lets the constant table name a field without a GameState; card_reward
    // applies it to the live state as s.*gain.field.
    int32_t GameState::*field;
    bool attribute;
    int32_t amount;
    const char* text;
};

// The table is searched before the switch, so a number listed here never reaches a case there. The
// texts spell out the amounts, so the two have to be changed together.
constexpr Gain gains[] = {
    {0, &GameState::lifespan, false, 10, "まあまあのカードかな。寿命を10増やしてあげるよ"},
    {1, &GameState::lifespan, false, 20, "結構いいカードかな。寿命を20増やしてあげるよ"},
    {2, &GameState::money, false, 300, "結構マニア受けするカードだね。お金300円上げるよ"},
    {3, &GameState::stars, false, 1,
     "うーん。マニア受けするけど、大したことはないカードかな。星を1個あげるよ。"},
    {4, &GameState::money, false, 1, "ははは。ヘボカードだよ、これ。お金1円だけあげる。くすくす。"},
    {6, &GameState::attr_sun, true, 1, "特殊なカードだね、<太陽>の属性を1上げよう。"},
    {7, &GameState::attr_water, true, 1, "特殊なカードだね、<水>の属性を1上げよう。"},
    {8, &GameState::attr_demon, true, 1, "特殊なカードだね、<魔>の属性を1上げよう。"},
    {9, &GameState::attr_angel, true, 1, "特殊なカードだね、<天使>の属性を1上げよう。"},
    {10, &GameState::defence, false, 1, "雰囲気のいいカードだ。【防御力】を1上げよう。"},
    {11, &GameState::attr_wind, true, 1, "特殊なカードだね、<風>の属性を1上げよう。"},
    {12, &GameState::attr_dream, true, 1, "特殊なカードだね、<夢>の属性を1上げよう。"},
    {13, &GameState::luck, false, 1, "雰囲気のいいカードだ。【運】を1上げよう。"},
    {14, &GameState::attr_past, true, 1, "不思議なカードだ、【過去】を1上げよう。"},
    {15, &GameState::attr_betrayal, true, 1, "不思議なカードだ、【裏切り】を1上げよう。"},
    {24, &GameState::money, false, 70, "・・・・普通のカードだね。お金70円で交換だな。"},
    {26, &GameState::stars, false, 10, "まさしく幻のレアカード！星を10個あげるよ"},
};

} // namespace

void open_card_shop(Game& g) {
    MainForm& f = g.form;
    play_sound(g, sound::click);
    // The item panel's own button is given a new caption while the counter is open.
    f.item_use.set_caption("【カード】の交換");
    f.card_l.set_caption("");
    f.card_l2.set_caption("交換料金 0円");
    f.card_box.show();
    f.item_box.show();
    fill_item_list(g);
    f.moji_l.set_caption(
        "ｶｰﾄﾞﾏｽﾀｰ「何かカードもってる？持っているカードを選択して、【カードの交換】"
        "ボタンを押してよ。」");
    // Index -1 leaves no row picked, so the player has to choose a card first.
    f.item_list.set_item_index(-1);
    f.item_about.set_caption("");
    f.item_mark.show();
    f.shop_box.hide();
}

void leave_card_shop(Game& g) {
    MainForm& f = g.form;
    play_sound(g, sound::click);
    f.card_box.hide();
    // The class change leaves through this function as well, so its box is hidden here too.
    f.wat_box.hide();
    f.item_box.hide();
    f.shop_box.show();
}

CardReward card_reward(Game& g, int32_t number, int32_t r) {
    GameState& s = g.state;
    for (const Gain& gain : gains) {
        if (gain.number != number) continue;
        if (gain.attribute)
            raise_attribute(s.*gain.field, gain.amount);
        else
            add(s.*gain.field, gain.amount);
        return {gain.text};
    }
    const std::string& hero = s.hero_name;
    switch (number) {
    case 5:
        add(s.hero_max_hp, 10);
        s.lifespan = 1;
        return {"なんて恐ろしい！こ､これは呪いのカードだ････､" + hero +
                "君の寿命が1になり【最大Hp】が10上がった!"};
    case 16:
        add(s.hero_level, 1);
        return {"なかなかいいカードだね。" + hero + "君の【レベル】を1上げてあげよう"};
    case 17:
        add(s.hero_level, -1);
        return {"なんて汚いカードだっ。" + hero + "君の【レベル】を1下げさせてもらうよ"};
    case 18:
        // r is 1 or 2, so this card gives 2 or 4 points of maximum HP, and card 19 gives 1 or 2 of
        // maximum MP.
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
        // A tenth of the present value plus 3: 200 gives 23, and 0 still gives 3.
        int32_t n = sum32(s.spirit_value / 10, 3);
        add(s.spirit_value, n);
        return {"・・・・よくあるカードだな。精霊を" + std::to_string(n) + "引き出して上げよう。"};
    }
    case 23:
        add(s.max_lifespan, 10);
        return {"これこそ幸運のカードだ！" + hero + "君の【寿命の最大値】を10上げよう！"};
    case 25:
        return {trade_item(g, g.random(256) + 512, "美しいカードだ。「", "」と交換しよう。", [&] {
            add(s.stars, 5);
            return std::string("美しいカードだ。星を5個あげよう");
        })};
    case 27:
        show_message(g,
                     "うーん？？････どうしてだろう、僕も知らないカードだ････。これは君がもっていた"
                     "方がいい。");
        // A kept card makes exchange_card return early, so the list and the labels are refreshed
        // here instead.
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
        // The card stays with the hero and can be handed over again, so the flag makes sure the
        // score is added just once.
        if (!s.title_flags[title_slot::card_master]) {
            s.title_flags[title_slot::card_master] = 1;
            add_score(g, 1000, "ExtraCode!");
        }
        return {"", true};
    default:
        // A number without a reward gives an empty text with kept false, so the card and the fee
        // are still taken.
        return {};
    }
}

void exchange_card(Game& g, int item) {
    GameState& s = g.state;
    MainForm& f = g.form;
    // Rejects an index outside the item table, including -1 for no selection, before it is used on
    // item_table and item_owned.
    if (item < 0 || item >= item_count) return;
    if (s.money < card_fee) return refuse_money(g, "ｶｰﾄﾞﾏｽﾀｰ｢お金が足りないよ？」");
    play_sound(g, sound::refused);
    if (!g.platform.confirm("このカードを交換してもらいますか？")) return;
    play_sound(g, sound::item);
    f.moji_l.set_font_color(message_result);
    // Drawn for each confirmed exchange, even when the card's reward makes no use of it.
    int32_t r = g.random(2) + 1;
    // The reward comes before the card is removed. While the card still counts as owned,
    // trade_item cannot draw it as the prize; otherwise the next steps would take the prize away
    // again.
    CardReward reward = card_reward(g, g.tables.item_table[item].value, r);
    if (reward.kept) return;
    s.item_owned[item] = 0;
    // The fee comes off after the reward, so card 24 with its 70 yen leaves a net gain of 60.
    add(s.money, -card_fee);
    f.card_l.set_caption("");
    f.card_l2.set_caption("交換料金 0円");
    show_message_at_once(g, "＞" + g.tables.item_table[item].name + "\r\r" + reward.text);
    // Ownership has changed by the card given up and perhaps by an item received, so the list is
    // rebuilt.
    fill_item_list(g);
}

} // namespace verusora
