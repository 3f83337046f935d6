// Drains and weakening: MP, spirit and maximum MP taken, the dance's small losses, the march
// that lifts every enemy's spirit, and the painting that rewrites an enemy's job.

#include "battle/enemy_actions.h"

#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/numbers.h"

#include <algorithm>
#include <string>

namespace verusora {
namespace {

using std::to_string;

TurnEnd enemy_dance(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "＞ダンス", 6)) return TurnEnd::pass;
    switch (g.random(5)) {
    case 0:
        show_message(g, "<花>を1下げられた！");
        s.attr_flower = std::max(0, s.attr_flower - 3);
        break;
    case 1:
        show_message(g, "【防御力】を1下げられた！");
        s.defence = std::max(0, s.defence - 1);
        break;
    case 2:
        show_message(g, "Ｍｐを1/5にさせられた！");
        s.hero_mp /= 5;
        break;
    case 3:
        show_message(g, "Ｈｐを1/3にさせられた！");
        s.hero_hp /= 3;
        break;
    default:
        show_message(g, "・・・・つまづいた！失敗したようだ");
        break;
    }
    return TurnEnd::finish;
}

} // namespace

// The hero never gives more MP than it holds: the drain stops at 1 MP left (and takes nothing
// from a hero with none), and the caster gains exactly what the hero lost.
int32_t bloody_drain_amount(int32_t wanted, int32_t hero_mp) {
    if (int64_t{hero_mp} - wanted < 1) wanted = hero_mp - 1;
    return std::max(0, wanted);
}

namespace {

TurnEnd bloody(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "禁呪＞ブラッディー", 1)) return TurnEnd::pass;
    hurt_flash(g);
    int32_t m = bloody_drain_amount(sat32(g.random(6) + int64_t{s.hero_max_mp} / 6), s.hero_mp);
    s.hero_mp -= m;
    status_refresh(g);
    show_message(g, "Mpが" + to_string(m) + "吸い取られた");
    add(s.slot(slot).mp, m);
    status_refresh(g);
    s.target_slot = s.acting_enemy;
    recovery_sweep(g);
    return TurnEnd::finish;
}

TurnEnd vampire_spiritual(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "禁呪＞ｳﾞｧﾝﾊﾟｲｱｽﾋﾟﾘﾁｭｱ", 1)) return TurnEnd::pass;
    int32_t q = s.spirit_value / 3;
    s.spirit_value -= q;
    add(s.slot(slot).spirit_value, q);
    hurt_flash(g);
    status_refresh(g);
    show_message(g, "精霊が" + to_string(q) + "奪われた！");
    return TurnEnd::finish;
}

TurnEnd knowledge_absorbed(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "おたく＞「知識の吸収」", 8)) return TurnEnd::pass;
    int32_t q = g.random(2) + 1;
    sub(s.hero_max_mp, q);
    add(s.slot(slot).max_mp, q);
    show_message(g, "最大Mpを" + to_string(q) + "吸収されてしまった！！");
    g.platform.sleep(300);
    status_refresh(g);
    return TurnEnd::finish;
}

// Every slot's spirit rises, occupied or not.
TurnEnd march(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "音楽＞行進曲", 1)) return TurnEnd::pass;
    int32_t q = g.random(s.slot(slot).level) + 2;
    for (int k = 1; k <= 4; ++k) add(s.slot(k).spirit_value, q);
    status_refresh(g);
    show_message(g, "敵全員の精霊が" + to_string(q) + "ずつ高まった！");
    return TurnEnd::finish;
}

// A living enemy draws from another job's row from its next turn on.
TurnEnd illusion_made_true(Game& g, int slot) {
    GameState& s = g.state;
    if (!cast(g, slot, "ペイント＞「幻影を真実に」", 4)) return TurnEnd::pass;
    s.target_slot = random_living_enemy(g);
    EnemySlot& t = s.slot(s.target_slot);
    int j = g.random(40);
    t.job = j;
    show_message(g, t.name + "のクラスを【" + g.tables.enemy_job_names[j] + "】に書き換えた！");
    g.platform.sleep(300);
    return TurnEnd::finish;
}

} // namespace

std::span<const EnemyAction> drain_actions() {
    static constexpr EnemyAction rows[] = {
        {25, "bloody", bloody},
        {34, "vampire_spiritual", vampire_spiritual},
        {36, "dance", enemy_dance},
        {39, "march", march},
        {40, "illusion_made_true", illusion_made_true},
        {41, "knowledge_absorbed", knowledge_absorbed},
    };
    return rows;
}

} // namespace verusora
