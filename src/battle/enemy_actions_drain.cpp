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

struct Drain {
    int code;
    const char* announcement;
    int32_t cost;
};

constexpr Drain drains[] = {
    {25, "禁呪＞ブラッディー", 1},     {34, "禁呪＞ｳﾞｧﾝﾊﾟｲｱｽﾋﾟﾘﾁｭｱ", 1},
    {41, "おたく＞「知識の吸収」", 8}, {36, "＞ダンス", 6},
    {39, "音楽＞行進曲", 1},           {40, "ペイント＞「幻影を真実に」", 4},
};

void enemy_dance(Game& g) {
    GameState& s = g.state;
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
}

} // namespace

// The hero never gives more MP than it holds: the drain stops at 1 MP left (and takes nothing
// from a hero with none), and the caster gains exactly what the hero lost.
int32_t bloody_drain_amount(int32_t wanted, int32_t hero_mp) {
    if (int64_t{hero_mp} - wanted < 1) wanted = hero_mp - 1;
    return std::max(0, wanted);
}

TurnEnd enemy_drain_action(Game& g, int slot, int code) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(slot);
    const Drain* drain = &drains[0];
    for (const Drain& d : drains)
        if (d.code == code) drain = &d;
    show_message(g, drain->announcement);
    if (!pay_enemy_mp(g, slot, drain->cost)) return TurnEnd::pass;

    switch (code) {
    case 25: {
        hurt_flash(g);
        int32_t m = bloody_drain_amount(sat32(g.random(6) + int64_t{s.hero_max_mp} / 6), s.hero_mp);
        s.hero_mp -= m;
        status_refresh(g);
        show_message(g, "Mpが" + to_string(m) + "吸い取られた");
        add(e.mp, m);
        status_refresh(g);
        s.target_slot = s.acting_enemy;
        recovery_sweep(g);
        break;
    }
    case 34: {
        int32_t q = s.spirit_value / 3;
        s.spirit_value -= q;
        add(e.spirit_value, q);
        hurt_flash(g);
        status_refresh(g);
        show_message(g, "精霊が" + to_string(q) + "奪われた！");
        break;
    }
    case 41: {
        int32_t q = g.random(2) + 1;
        sub(s.hero_max_mp, q);
        add(e.max_mp, q);
        show_message(g, "最大Mpを" + to_string(q) + "吸収されてしまった！！");
        g.platform.sleep(300);
        status_refresh(g);
        break;
    }
    case 36:
        enemy_dance(g);
        break;
    case 39: {
        int32_t q = g.random(e.level) + 2;
        for (int k = 1; k <= 4; ++k) add(s.slot(k).spirit_value, q);
        status_refresh(g);
        show_message(g, "敵全員の精霊が" + to_string(q) + "ずつ高まった！");
        break;
    }
    default: { // 40
        s.target_slot = random_living_enemy(g);
        EnemySlot& t = s.slot(s.target_slot);
        int j = g.random(40);
        t.job = j;
        show_message(g, t.name + "のクラスを【" + g.tables.enemy_job_names[j] + "】に書き換えた！");
        g.platform.sleep(300);
        break;
    }
    }
    return TurnEnd::finish;
}

} // namespace verusora
