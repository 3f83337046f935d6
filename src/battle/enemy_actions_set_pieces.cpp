// The set pieces of particular jobs: idling, the smile, the nunchaku bluff, the Kreuz speeches
// and the robot's programme.

#include "battle/enemy_actions.h"

#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

using std::to_string;

// It starts with a line break, so it can be joined straight onto the end of a sentence.
constexpr const char* four_arrows = "\r↓\r↓\r↓\r↓";

// Drawn only by the enemy named "ﾊｼﾞﾒﾛﾎﾞｯﾄ".
TurnEnd robot_programme(Game& g, int slot) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(slot);
    // Three equally likely programmes; the first only shows text and changes nothing.
    switch (g.random(3)) {
    case 0:
        show_message(g, "＞バグ");
        show_message(g, "ﾊｼﾞﾒﾛﾎﾞ「％★＊＆４￥◎×」");
        break;
    case 1: {
        show_message(g, "＞タイムストップ");
        g.platform.sleep(200);
        std::string dots;
        for (int i = 0; i < 50; ++i) dots += "・";
        show_message(g, dots);
        g.platform.sleep(500);
        // Halved first and then tripled, so an odd value loses its remainder: 101 becomes 50 * 3 =
        // 150. The widening comes before the tripling, where the value could outgrow 32 bits.
        e.spirit_value = sat32(int64_t{e.spirit_value / 2} * 3);
        show_message(g, e.name + "の精霊が１．５倍になっていた！");
        status_refresh(g);
        break;
    }
    default: {
        show_message(g, "＞ｽﾋﾟﾘﾁｭｱﾙ･ﾘﾍﾞﾘｵﾝ");
        show_message(g, s.hero_name + "の精霊達が裏切った！");
        damage_enemy(g, s.hero_hp / 2);
        // A quarter of the hero's spirit, rounded down: 103 loses 25 and keeps 78. q is held in a
        // variable because the message needs it after the subtraction.
        int32_t q = s.spirit_value / 4;
        s.spirit_value -= q;
        status_refresh(g);
        show_message(g, "精霊が" + to_string(q) + "消滅した････");
        break;
    }
    }
    return TurnEnd::finish;
}

TurnEnd idle(Game& g, int slot) {
    show_message(g, g.state.slot(slot).name + "は何もしなかった");
    return TurnEnd::pass;
}

TurnEnd smile(Game& g, int slot) {
    GameState& s = g.state;
    show_message(g, s.slot(slot).name + "はニコッと笑った");
    // The attribute is changed before the refresh and the message that reports it. The action
    // still ends as a pass, although the hero has gained by it.
    raise_attribute(s.attr_water);
    status_refresh(g);
    show_message(g, "属性<水>を1上げてくれた");
    g.platform.sleep(100);
    return TurnEnd::pass;
}

// A bluff, or the nunchaku that heals the caster whole.
TurnEnd nunchaku(Game& g, int slot) {
    EnemySlot& e = g.state.slot(slot);
    // The outcome is rolled before anything is shown, but both outcomes open with the same boast,
    // so the player learns the result only after the arrows.
    bool drawn = g.random(2) == 1;
    show_message(g, e.name + "は強がった!" + four_arrows);
    if (!drawn) {
        show_message(g, "・・・しかし何も意味はなかった。");
        g.platform.sleep(100);
        return TurnEnd::pass;
    }
    show_message(g, e.name + "は【ヌンチャク!!】を取り出した!!");
    g.platform.sleep(200);
    show_message(g, "Hpを完全回復させた!!");
    e.spirit_name = "ヌンチャク!!";
    // Five points per level, added to the spirit already there: level 12 adds 60. The spirit's
    // name is replaced as well.
    add(e.spirit_value, 5 * int64_t{e.level});
    // Assigned rather than added, so the caster ends at exactly its maximum whatever it had
    // before.
    e.hp = e.max_hp;
    status_refresh(g);
    return TurnEnd::finish;
}

TurnEnd no_doubt(Game& g, int slot) {
    EnemySlot& e = g.state.slot(slot);
    show_message(g, "クロイツ＞「あたしに惑い無し」");
    g.platform.sleep(200);
    // The caster is left at 1 HP, not 0, so it stays in the battle as a living enemy turned to
    // stone. The stone status replaces any other it had.
    e.hp = 1;
    e.status = status_stone;
    show_message(g, e.name + "は自殺をはかった！");
    g.platform.sleep(200);
    status_refresh(g);
    return TurnEnd::finish;
}

// Every slot's spirit falls to 1, occupied or not.
TurnEnd one_with_the_cosmos(Game& g, int slot) {
    GameState& s = g.state;
    show_message(g, "クロイツ＞「無となり宇宙と一体に。」");
    g.platform.sleep(100);
    // The loop does not spare the caster, and it assigns rather than subtracts, so a slot at 0
    // goes up to 1.
    for (int k = 1; k <= 4; ++k) s.slot(k).spirit_value = 1;
    show_message(g, s.slot(slot).name + "の説得により敵達は精霊達を逃がした。" + four_arrows);
    g.platform.sleep(100);
    status_refresh(g);
    show_message(g, "↓\r↓敵全員の精霊が1になった");
    g.platform.sleep(100);
    return TurnEnd::finish;
}

} // namespace

std::span<const EnemyAction> set_piece_actions() {
    // Static storage keeps the rows alive behind the span handed to the caller.
    static constexpr EnemyAction rows[] = {
        {26, "idle", idle},
        {27, "smile", smile},
        {32, "robot_programme", robot_programme},
        {42, "nunchaku", nunchaku},
        {43, "no_doubt", no_doubt},
        {44, "one_with_the_cosmos", one_with_the_cosmos},
    };
    return rows;
}

} // namespace verusora
