/*
 * Plays the dreams that close a night in the two best rooms, changing the game state directly.
 * Each dream makes one draw that picks the outcome, then applies and reports it; the moon dream
 * may draw again for an amount. The star dream gives one number to each outcome, the moon dream
 * mostly a range of them. The inn calls both after it has taken payment and refreshed the status.
 */
#include "shell/message.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "state/spirit_code.h"
#include "town/inn.h"

#include <string>

namespace verusora {
namespace {

constexpr const char* sleepless = "ｸﾞｰｸﾞｰ「眠れなかったよ、グスン。」";
constexpr int first_moon_item = 256, last_moon_item = 511;
constexpr uint8_t vice_kreuz_class = 7;

// The dreamer speaks, then a short pause before what the dream brought.
void speak(Game& g, const std::string& text) {
    show_message(g, text);
    g.platform.sleep(200);
}

// The last item of the given name among the moon's gifts, or -1.
int moon_item(const Game& g, const std::string& name) {
    int found = -1;
    for (int i = first_moon_item; i <= last_moon_item; ++i)
        if (g.tables.item_table[i].name == name) found = i;
    return found;
}

} // namespace

void star_dream(Game& g) {
    GameState& s = g.state;
    // Attributes go through raise_attribute, the other numbers through add.
    switch (g.random(6)) {
    case 0:
        add(s.stars, 1);
        show_message(g, "星が1つ降ってきた。\r星を1個手にいれた");
        break;
    case 1:
        raise_attribute(s.attr_demon);
        show_message(g, "恐い夢をみた････");
        show_message(g, "属性<魔>が1上がった");
        break;
    case 2:
        raise_attribute(s.attr_water);
        show_message(g, "懐かしい夢をみた････");
        show_message(g, "属性<水>が1上がった");
        break;
    case 3:
        add(s.defence, 1);
        show_message(g, "暖かい夢をみた････");
        show_message(g, "【防御力】が1上がった");
        break;
    case 4:
        show_message(g, "夢を見たけど忘れてしまった");
        break;
    default:
        add(s.luck, 1);
        show_message(g, "へびの夢をみた････");
        show_message(g, "【運】が1上がった");
        break;
    }
}

void moon_dream(Game& g) {
    GameState& s = g.state;
    int draw = g.random(20);
    if (draw <= 3) {
        speak(g, "ｸﾞｰｸﾞｰ「すたー、すたー！」");
        // The stars held set the limit passed to the draw, in whole numbers: 250 stars pass 12,
        // and fewer than 20 pass 0.
        int32_t n = g.random(s.stars / 20);
        add(s.stars, n);
        show_message(g, "星を" + std::to_string(n) + "個手にいれた");
    } else if (draw <= 7) {
        speak(g, "ｸﾞｰｸﾞｰ「がおお、がおお、強いゆめみた！」");
        // Stars, not the spirit value, decide this limit too: 250 stars pass 125.
        int32_t n = g.random(s.stars / 2);
        add(s.spirit_value, n);
        show_message(g, "【精霊】が" + std::to_string(n) + "上がった");
    } else if (draw <= 10) {
        speak(g, "ｸﾞｰｸﾞｰ「ぎゅーん、ぎゅーん、ぼくは魔法つかいだぞ！」");
        raise_attribute(s.attr_dream);
        show_message(g, "<夢>が1上がった");
    } else if (draw <= 12) {
        speak(g, "ｸﾞｰｸﾞｰ「えーんえーん、こわい夢をみたよお！」");
        add(s.hero_max_hp, 4);
        show_message(g, "【最大Hp】が4上がった");
    } else if (draw <= 14) {
        speak(g, "ｸﾞｰｸﾞｰ「あれえ、なんか夢みたけど、わすれちゃった」");
        // The one outcome of this dream that clears a value.
        s.spirit_effect = spirit_code::none;
        show_message(g, "【精霊】の効果が無くなってしまった");
    } else if (draw <= 16) {
        speak(g, "ｸﾞｰｸﾞｰ「ぐうぐう♪ちっちゃいときの夢みたよ！」");
        add(s.hero_max_mp, 2);
        show_message(g, "【最大Mp】が2上がった");
    } else if (draw == 17) {
        show_message(g, sleepless);
    } else if (draw == 18) {
        speak(g, "ｸﾞｰｸﾞｰ「クロイツと友達になる夢を見たよ？・・・・・・・・・・・・・・・・・・・・"
                 "・・・・・・・・・・・・・・・・・・・・・・」");
        // Tested before the class is set, so that a hero already of this class hears the line but
        // gets no announcement.
        if (s.current_class != vice_kreuz_class) show_message(g, "クラス【ｳﾞｧｲｽｸﾛｲﾂ】になった！");
        s.current_class = vice_kreuz_class;
    } else {
        int gift = moon_item(g, "月のかけら");
        // A missing item is tested first because -1 must not index item_owned. A piece already
        // owned turns the dream into a sleepless night before anything is spoken.
        if (gift < 0 || s.item_owned[gift] == 1) {
            show_message(g, sleepless);
            return;
        }
        speak(g, "ｸﾞｰｸﾞｰ「コレあげる♪」");
        s.item_owned[gift] = 1;
        show_message(g, "【月のかけら】を手に入れた");
    }
}

} // namespace verusora
