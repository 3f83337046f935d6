#include "shell/message.h"
#include "shell/status_refresh.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "town/item_use_families.h"

#include <string>

namespace verusora {
namespace {

std::string num(int64_t v) {
    return std::to_string(sat32(v));
}

// An attribute is kept at three times the value shown.
std::string raised(int32_t& attr, const char* text) {
    raise_attribute(attr);
    return text;
}

} // namespace

ItemResult use_hero_item(Game& g, const Item& item, int32_t r) {
    GameState& s = g.state;
    const int64_t v = item.value;
    const std::string& hero = s.hero_name;
    switch (item.type) {
    case 0:
        add(s.hero_hp, 10 * v);
        return hero + "のＨｐが" + num(10 * v) + "回復した。";
    case 1:
        add(s.hero_hp, 20 * v);
        return hero + "Ｈｐが" + num(20 * v) + "回復した。";
    case 2:
        add(s.hero_mp, 5 * v);
        return hero + "のＭｐが" + num(5 * v) + "回復した。";
    case 3:
        add(s.hero_mp, 10 * v);
        return hero + "のＭｐが" + num(10 * v) + "回復した。";
    case 4:
        add(s.spirit_value, 5 * v);
        return hero + "の精霊を" + num(5 * v) + "引き出した。";
    case 5:
        add(s.spirit_value, 10 * v);
        return hero + "の精霊を" + num(10 * v) + "引き出した。";
    case 6:
        add(s.money, 100 * v);
        return "お金を" + num(100 * v) + "円手に入れた。";
    case 7:
        add(s.stars, v);
        return "星を" + num(v) + "個に入れた。";
    case 9:
        add(s.luck, 1);
        return std::string("【運】が1上がった。");
    case 10:
        return raised(s.attr_love, "<愛>の属性が1上がった。");
    case 11:
        return raised(s.attr_hate, "<憎しみ>の属性が1上がった。");
    case 12:
        add(s.defence, 1);
        return std::string("【防御力】が1上がった。");
    case 13:
        return raised(s.attr_sun, "<太陽>の属性が1上がった。");
    case 14:
        return raised(s.attr_water, "<水>の属性が1上がった。");
    case 15:
        return raised(s.attr_demon, "<魔>の属性が1上がった。");
    case 16:
        return raised(s.attr_angel, "<天使>の属性が1上がった。");
    case 17:
        return std::string("何も起こらなかった");
    case 18:
        add(s.lifespan, 20 * v);
        return hero + "の【寿命】が" + num(20 * v) + "増えた!!";
    case 19:
        s.hero_hp = s.hero_max_hp;
        s.hero_mp = s.hero_max_mp;
        s.hero_status = status_none;
        return hero + "は完全回復した";
    case 20:
        add(s.hero_max_hp, r);
        return hero + "の【最大Ｈｐ】が" + num(r) + "上がった!!";
    case 21:
        add(s.hero_max_mp, r);
        return hero + "の【最大Ｍｐ】が" + num(r) + "上がった!!";
    case 22:
        add(s.hero_max_hp, 5);
        add(s.hero_max_mp, 3);
        show_message(g, "【最大Hp】が5上がった");
        show_message(g, "【最大Mp】が3上がった");
        return hero + "は【スペシャリスト】の能力を引き継いだ！";
    case 33:
        s.current_class = 6;
        status_refresh(g);
        return std::string("なんとクラス【グーグー】になってしまった！");
    case 36:
        s.spirit_value = sat32(int64_t{s.spirit_value} * 2);
        return hero + "の精霊が×２になった";
    default:
        // The types without an effect are spent with an empty result.
        return std::string();
    }
}

} // namespace verusora
