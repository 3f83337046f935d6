#pragma once
// The game's fixed numbers by name: items the rules ask for, item types, title slots and the
// attribute step.

#include "state/game_state.h"
#include "state/numbers.h"

#include <array>
#include <cstdint>

namespace verusora {

namespace item_id {
inline constexpr int pet = 300; // owned while the pet lives with the hero
} // namespace item_id

inline bool has_pet(const GameState& s) {
    return s.item_owned[item_id::pet] == 1;
}

namespace item_type {
inline constexpr int32_t figure = 8;
inline constexpr int32_t keepsake = 23;
inline constexpr int32_t music_score = 24;
inline constexpr int32_t pet_bond = 25;
inline constexpr int32_t pet_care_first = 26; // strength, wisdom, life, friendship: need the pet
inline constexpr int32_t pet_care_last = 29;
inline constexpr int32_t pet_legacy = 30;
inline constexpr int32_t plant_food = 31;
inline constexpr int32_t battle = 32;
inline constexpr int32_t quotation = 34;
inline constexpr int32_t dungeon = 35;
inline constexpr int32_t sword_first = 100;
inline constexpr int32_t sword_last = 110;
inline constexpr int32_t card = 111;
} // namespace item_type

inline bool is_sword(int32_t type) {
    return type >= item_type::sword_first && type <= item_type::sword_last;
}
inline bool is_card(int32_t type) {
    return type == item_type::card;
}

// Technique numbers (the command button of technique t is w + t).
namespace technique {
inline constexpr int dekopin = 1;         // でこぴん
inline constexpr int kenjutsu = 2;        // 剣術
inline constexpr int yumiya = 3;          // 弓矢狼
inline constexpr int kikai = 4;           // 機械
inline constexpr int kemono = 5;          // けもの
inline constexpr int star_sword = 6;      // スターソード
inline constexpr int binta = 7;           // ビンタ
inline constexpr int majutsu = 8;         // まじゅつ
inline constexpr int astrology = 9;       // 占星術
inline constexpr int dragon_words = 10;   // りゅうげんごまほう
inline constexpr int cat_summon = 11;     // 猫しょうかん
inline constexpr int m_method = 12;       // Ｍ法
inline constexpr int fairy_art = 13;      // ようせい術
inline constexpr int dance = 14;          // ダンス
inline constexpr int steal = 20;          // 盗む
inline constexpr int cry = 21;            // 泣く
inline constexpr int card = 22;           // カード化
inline constexpr int eat = 23;            // 食べる
inline constexpr int stargazing = 24;     // 星を見上げる
inline constexpr int kreuz_cross = 25;    // クロイツクロス
inline constexpr int onion_sword = 30;    // タマネギ剣
inline constexpr int dark_yumiya = 31;    // 暗黒弓矢狼
inline constexpr int sylvia_sword = 32;   // シルヴィア剣
inline constexpr int vampire_bloody = 33; // ｳﾞｧﾝﾊﾟｲｱ･ﾌﾞﾗｯﾃﾞｨｰ
inline constexpr int binta_kingdom = 34;  // 奥義ビンタ・キングダム
inline constexpr int soldin_dekopin = 35; // 奥義ソルディンでこぴん
} // namespace technique

// Slots of title_flags.
namespace title_slot {
inline constexpr int card_master = 0;
inline constexpr int sword_master = 1;
inline constexpr int piano_master = 2;
inline constexpr int reaper = 3;  // 死神
inline constexpr int undying = 4; // 不死身伝説
inline constexpr int jau_master = 5;
inline constexpr int elements = 6;
inline constexpr int count = 7; // the slots ever won
} // namespace title_slot

// The twelve attributes in their order: the save's, the spirits' and the shops'.
inline constexpr std::array<int32_t GameState::*, 12> attribute_fields = {
    &GameState::attr_sun,    &GameState::attr_water, &GameState::attr_demon,
    &GameState::attr_angel,  &GameState::attr_love,  &GameState::attr_hate,
    &GameState::attr_flower, &GameState::attr_wind,  &GameState::attr_dream,
    &GameState::attr_curse,  &GameState::attr_past,  &GameState::attr_betrayal,
};

// The twelve attributes are kept at three times the value shown, and shown up to 99.
inline constexpr int32_t attribute_unit = 3;
inline constexpr int32_t attribute_cap = 99 * attribute_unit;

inline void raise_attribute(int32_t& attr, int32_t points = 1) {
    add(attr, int64_t{points} * attribute_unit);
}
constexpr int32_t shown_attribute(int32_t attr) {
    return attr / attribute_unit;
}

} // namespace verusora
