/*
 * Applies the items that change the hero's own numbers, attributes, status or class. use_hero_item
 * first searches the gains table, where a row names the field, the rule for the amount and the
 * words of the result; apply then makes the change and builds the message. Types that touch
 * several fields or need other steps are handled in the switch after that search. Every path
 * returns a string, so none of these items stops its own use.
 */
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "town/item_use_families.h"

#include <string>

namespace verusora {
namespace {

std::string num(int64_t v) {
    return std::to_string(sat32(v));
}

// What a type adds to one field: the item's value times `n`, `n` itself, or the roll r; an
// attribute rises by one shown point.
enum class By { value, fixed, roll, attribute };

// The meaning of n depends on by: a factor for value, the amount itself for fixed, the points for
// attribute, and unused for roll.
struct Gain {
    int32_t type;
    int32_t GameState::*field;
    By by;
    int32_t n;
    // The result: [hero name] head amount tail, or head alone when tail is null.
    bool named;
    const char* head;
    const char* tail;
};

constexpr Gain gains[] = {
    {0, &GameState::hero_hp, By::value, 10, true, "のＨｐが", "回復した。"},
    {1, &GameState::hero_hp, By::value, 20, true, "Ｈｐが", "回復した。"},
    {2, &GameState::hero_mp, By::value, 5, true, "のＭｐが", "回復した。"},
    {3, &GameState::hero_mp, By::value, 10, true, "のＭｐが", "回復した。"},
    {4, &GameState::spirit_value, By::value, 5, true, "の精霊を", "引き出した。"},
    {5, &GameState::spirit_value, By::value, 10, true, "の精霊を", "引き出した。"},
    {6, &GameState::money, By::value, 100, false, "お金を", "円手に入れた。"},
    {7, &GameState::stars, By::value, 1, false, "星を", "個に入れた。"},
    {9, &GameState::luck, By::fixed, 1, false, "【運】が1上がった。", nullptr},
    {10, &GameState::attr_love, By::attribute, 1, false, "<愛>の属性が1上がった。", nullptr},
    {11, &GameState::attr_hate, By::attribute, 1, false, "<憎しみ>の属性が1上がった。", nullptr},
    {12, &GameState::defence, By::fixed, 1, false, "【防御力】が1上がった。", nullptr},
    {13, &GameState::attr_sun, By::attribute, 1, false, "<太陽>の属性が1上がった。", nullptr},
    {14, &GameState::attr_water, By::attribute, 1, false, "<水>の属性が1上がった。", nullptr},
    {15, &GameState::attr_demon, By::attribute, 1, false, "<魔>の属性が1上がった。", nullptr},
    {16, &GameState::attr_angel, By::attribute, 1, false, "<天使>の属性が1上がった。", nullptr},
    {18, &GameState::lifespan, By::value, 20, true, "の【寿命】が", "増えた!!"},
    {20, &GameState::hero_max_hp, By::roll, 0, true, "の【最大Ｈｐ】が", "上がった!!"},
    {21, &GameState::hero_max_mp, By::roll, 0, true, "の【最大Ｍｐ】が", "上がった!!"},
};

std::string apply(GameState& s, const Gain& gain, int64_t v, int32_t r) {
    int32_t& field = s.*gain.field;
    if (gain.by == By::attribute) {
        raise_attribute(field, gain.n);
        return gain.head;
    }
    // A type 0 item of value 3 gives 10 * 3 = 30 HP. v is 64 bits wide, so the product is not cut
    // to 32.
    int64_t amount = gain.by == By::value ? gain.n * v : gain.by == By::roll ? r : gain.n;
    add(field, amount);
    // Rows without a tail carry their amount inside head as plain text, so a change to n needs the
    // same change there.
    if (!gain.tail) return gain.head;
    return (gain.named ? s.hero_name : std::string()) + gain.head + num(amount) + gain.tail;
}

} // namespace

ItemResult use_hero_item(Game& g, const Item& item, int32_t r) {
    GameState& s = g.state;
    for (const Gain& gain : gains)
        if (gain.type == item.type) return apply(s, gain, item.value, r);
    const std::string& hero = s.hero_name;
    switch (item.type) {
    case 17:
        return std::string("何も起こらなかった");
    case 19:
        s.hero_hp = s.hero_max_hp;
        s.hero_mp = s.hero_max_mp;
        s.hero_status = status_none;
        return hero + "は完全回復した";
    case 22:
        add(s.hero_max_hp, 5);
        add(s.hero_max_mp, 3);
        show_message(g, "【最大Hp】が5上がった");
        show_message(g, "【最大Mp】が3上がった");
        return hero + "は【スペシャリスト】の能力を引き継いだ！";
    case 33:
        s.current_class = 6;
        // Runs after the class is set, so the refresh works from the new class.
        status_refresh(g);
        return std::string("なんとクラス【グーグー】になってしまった！");
    case 36:
        // Doubled in 64 bits: 1500000000 reaches 3000000000 without overflow before sat32 brings
        // it back to 32 bits.
        s.spirit_value = sat32(int64_t{s.spirit_value} * 2);
        return hero + "の精霊が×２になった";
    default:
        // The types without an effect are spent with an empty result.
        return std::string();
    }
}

} // namespace verusora
