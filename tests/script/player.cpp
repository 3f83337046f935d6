/*
 * Plays a whole game through the Driver, choosing each script line from what the windows show.
 * run() starts a game and repeats step(), which hands the turn to the method for the first panel
 * found showing. Those methods send their lines through play(), which counts a line, runs it and
 * reads the new messages into flags. Other flags carry a plan from one screen to the next, such as
 * resting_ from the dungeon to the inn. After the ending the play goes on from the title until one
 * more battle has been fought, to see that it is an ordinary one.
 */
#include "player.h"

#include "script/names.h"

#include <array>
#include <cctype>
#include <deque>
#include <optional>
#include <set>
#include <tuple>

namespace verusora::script::test {
namespace {

// The number written right after `key` in `text`, or `fallback`; `end_out` gets where it ends.
int32_t number_after(const std::string& text, std::string_view key, int32_t fallback = 0,
                     std::size_t* end_out = nullptr) {
    // An empty key is found at position 0, which reads a number standing at the very start of the
    // text.
    std::size_t at = text.find(key);
    if (at == std::string::npos) return fallback;
    at += key.size();
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // With no digit right after the key, even if a space or minus sign stands there, the fallback
    // is returned and end_out is left untouched.
    if (end == at) return fallback;
    if (end_out) *end_out = end;
    return static_cast<int32_t>(std::stol(text.substr(at, end - at)));
}

// "KEYa/b": a and b.
std::pair<int32_t, int32_t> pair_after(const std::string& text, std::string_view key) {
    // A number that was read ends at 1 or later, so an end still at 0 means that none was found.
    // For the key "Hp：" in "Hp：35/80", a is 35 and the search for "/" goes on in "/80", giving 80.
    std::size_t end = 0;
    int32_t a = number_after(text, key, 0, &end);
    if (end == 0) return {0, 0};
    return {a, number_after(text.substr(end), "/")};
}

// What the hero's status panel and the money label show.
struct Hero {
    // A value stays 0 when its caption doesn't contain it.
    int32_t level = 0, hp = 0, max_hp = 0, mp = 0, max_mp = 0, lifespan = 0, money = 0;
};

// The level at which the player dares each dungeon's boss (the bosses are of level 10 to 60).
int32_t boss_level(int dungeon) {
    // Indexed by the dungeon's number, 2 to 7; the first two entries only fill the places of 0 and
    // 1. at() throws for a number beyond the table.
    constexpr std::array<int32_t, 8> levels = {0, 0, 8, 16, 24, 32, 40, 46};
    return levels.at(static_cast<std::size_t>(dungeon));
}

// Attack techniques, best first: the gauge's secret, the sweeps while several enemies stand,
// the swords, the bow, and でこぴん, which costs nothing.
struct Technique {
    const char* button;
    bool sweep;
};
constexpr std::array<Technique, 8> techniques = {{{"w35", false},
                                                  {"w32", true},
                                                  {"w6", true},
                                                  {"w30", false},
                                                  {"w2", false},
                                                  {"w3", false},
                                                  {"w5", false},
                                                  {"w1", false}}};

class Player {
  public:
    Player(Driver& d, std::ostringstream& out, uint64_t seed, int64_t max_inputs)
        : d_(d), out_(out), seed_(seed), max_inputs_(max_inputs) {
        // The platform keeps a callback that points to this object. So the destructor takes it
        // away, copying is deleted, and the Driver must outlive the Player.
        d.platform().answer_when_empty = [this](const std::string& text) { return answer(text); };
    }
    ~Player() { d_.platform().answer_when_empty = nullptr; }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The two opening lines count as inputs like the rest. A line_failure is thrown again with the
    // last lines and the shown panels added, because the failed line alone seldom tells how the
    // play got there.
    PlayResult run() {
        try {
            play("seed " + std::to_string(seed_));
            play("start");
            while (!finished_) step();
        } catch (const line_failure& e) {
            std::string lines;
            for (const std::string& line : tail_) lines += "\n  " + line;
            throw line_failure(std::string(e.what()) + "\nthe last lines played:" + lines + "\n" +
                               status());
        }
        return result_;
    }

  private:
    Game& g() { return d_.game(); }

    // What the window shows, for a failure's report.
    std::string status() {
        std::string text = "hero: " + caption("state_l") + "\nshown:";
        for (const Window* w :
             {static_cast<const Window*>(&g().form), static_cast<const Window*>(&g().form2)})
            for (const Control* c : w->controls)
                if (c->kind == Kind::panel && w->visible && c->visible &&
                    (!c->parent || c->parent->visible))
                    text += " " + c->name;
        return text;
    }

    void play(const std::string& line) {
        // Counted before the line runs: with a limit of 1000, the 1000th line is still played and
        // the next one throws. The count also serves as the line number given to the driver.
        if (++result_.inputs > max_inputs_)
            throw line_failure("not finished after " + std::to_string(max_inputs_) +
                               " inputs (hero level " + std::to_string(hero().level) + ")");
        // Stored before the line runs, so a failing line is itself the last one in the report.
        tail_.push_back(line);
        if (tail_.size() > 40) tail_.pop_front();
        // Emptied first, so that the failure text holds the output of this line only.
        out_.str("");
        if (!d_.run_line(line, static_cast<int>(result_.inputs)))
            throw line_failure(line + ": " + out_.str());
        // Read after every line, so the flags a click sets are ready when click() returns;
        // battle() relies on that.
        read_messages();
    }
    void click(const std::string& name) { play("click " + name); }

    void read_messages() {
        HeadlessPlatform& p = d_.platform();
        // Starts at the first message still kept, in case earlier ones are already gone. Messages
        // read are then forgotten, so a long play doesn't pile them up.
        for (std::size_t i = std::max(seen_, p.first_kept_message()); i < p.message_count(); ++i) {
            const std::string& m = p.message(i);
            if (m.find("Mpが足りません") != std::string::npos) short_of_mp_ = true;
            if (m.find("金塊") != std::string::npos) gold_found_ = true;
        }
        seen_ = p.message_count();
        p.forget_messages_before(seen_);
    }

    bool answer(const std::string& text) {
        if (text.find("初期化しますか") != std::string::npos) return true;
        if (text.find("いいですか") != std::string::npos) return true;
        if (text.find("奪いますか") != std::string::npos) {
            // A stronger spirit than the hero's own is taken over.
            int32_t offered = number_after(text, "】△");
            std::size_t mine = text.rfind("】△");
            int32_t own = number_after(text.substr(mine), "】△");
            return offered > own;
        }
        return false; // any other question: its safe answer
    }

    // A control shows when it, every panel it sits in and its window show.
    bool shown(std::string_view name) {
        Target t = find_target(g(), name);
        if (!t.window->visible) return false;
        for (const Control* c = t.control; c; c = c->parent)
            if (!c->visible) return false;
        return true;
    }
    // An empty reason means that nothing prevents the use.
    bool usable(std::string_view name) { return unusable_reason(find_target(g(), name)).empty(); }
    const std::string& caption(std::string_view name) {
        return find_target(g(), name).control->caption;
    }

    // Read anew from the captions at each call, so it is only as fresh as their last update. The
    // keys have the full-width colon; the enemies' panels are read with the half-width one.
    Hero hero() {
        const std::string& s = caption("state_l");
        Hero h;
        h.level = number_after(s, "Lv：");
        std::tie(h.hp, h.max_hp) = pair_after(s, "Hp：");
        std::tie(h.mp, h.max_mp) = pair_after(s, "Mp：");
        h.lifespan = number_after(s, "寿命：");
        // This caption begins with the number itself, hence the empty key.
        h.money = number_after(caption("state_l2"), "");
        return h;
    }

    // The first match wins, so the order decides when several panels show at once: the choice of a
    // target comes before the battle, and the battle before the dungeon.
    void step() {
        if (g().form2.visible) return story();
        if (shown("open_box")) return scroll();
        // ending_ is never cleared, so an ending panel met in any later step ends the play as gone
        // wrong.
        if (shown("end_box") && ending_) return gone_wrong("the ending panel outlived the ending");
        if (shown("end_box")) {
            ending_ = true;
            // Read before the click, while the captions still belong to the finished game.
            result_.level = hero().level;
            return click("Button44");
        }
        if (shown("start_box")) return title();
        if (shown("e_who_box")) return choose_target();
        if (shown("battle_box")) return battle();
        if (shown("danjyon_box")) return walk();
        if (shown("yado_box")) return inn();
        if (shown("shop_box")) return shop();
        if (shown("map_box")) return map();
        // No known panel shows. The wait counts as an input, so a game that stays like this runs
        // into the limit instead of looping for ever.
        play("wait 100");
    }

    // Doesn't throw: the play ends normally and the report goes to the caller in the result.
    void gone_wrong(const std::string& what) {
        std::string lines;
        for (const std::string& line : tail_) lines += "\n  " + line;
        result_.after_ending = what + "\nthe last lines played:" + lines + "\n" + status();
        finished_ = true;
    }

    void story() {
        if (usable("form2.ok_bb")) return click("form2.ok_bb");
        play("wait 100");
    }

    // The ending scrolls to its end, the music stops, and the picture leads to the title.
    void scroll() {
        // Only the ending waits for silence; before it, the scroll is clicked away at once.
        if (ending_ && !d_.platform().music().empty()) return play("wait 1000");
        click("open_cg");
    }

    void title() {
        if (ending_) {
            result_.ended = true;
            continued_ = true;
            // Forgets the gold messages of the game just finished, so that walk() judges the next
            // battle alone.
            gold_found_ = false;
            return click("Button39");
        }
        // The first click opens the name panel; the next step finds it shown and fills it in with
        // seven clicks in one go.
        if (!shown("name_box")) return click("Button1");
        click("Button65");
        for (int i = 0; i < 5; ++i) click("Button71"); // the five points as money for the inn
        click("Button63");
    }

    void map() {
        if (!map_refreshed_) {
            // Stays set during a visit to the inn and is cleared on entering a dungeon, so the
            // wait is made once for each return from one.
            map_refreshed_ = true;
            return play("wait 10"); // the refresh shows the maps the last visit opened
        }
        if (fought_after_) return gone_wrong("the battle after コンティニュー left the dungeon");
        Hero h = hero();
        bool tired = h.hp < h.max_hp || h.mp < h.max_mp || h.lifespan < 100;
        if (tired && h.money >= 10) {
            resting_ = true;
            return click("Button14");
        }
        int dungeon = 2;
        // Takes the highest dungeon whose button is usable, from 7 down to 3. After コンティニュー the
        // loop is skipped and it is always 2.
        for (int n = 7; n > 2 && !continued_; --n)
            if (usable("map" + std::to_string(n))) {
                dungeon = n;
                break;
            }
        // Goes back by one dungeon at most. At level 25 with dungeon 5 open, 25 is below 32 - 6,
        // so the hero enters 4, where 24 is enough for a boss run.
        if (dungeon > 2 && h.level < boss_level(dungeon) - 6) --dungeon;
        boss_run_ = !continued_ && h.level >= boss_level(dungeon); // after: ordinary battles
        retreating_ = false;
        map_refreshed_ = false;
        walked_ = 0;
        click("map" + std::to_string(dungeon));
    }

    void shop() {
        if (resting_) return click("Button19");
        click("Button15");
    }

    void inn() {
        if (resting_) {
            // Cleared before the click, so the next step leaves the inn instead of paying again.
            // The dearest choice the money allows is taken: with 70 it is Button29.
            resting_ = false;
            int32_t money = hero().money;
            if (money >= 100) return click("Button28");
            if (money >= 50) return click("Button29");
            return click("Button26");
        }
        click("Button20");
    }

    void walk() {
        if (fought_after_) {
            // Back from the first battle after コンティニュー, still walking the dungeon.
            if (gold_found_) return gone_wrong("the battle after コンティニュー paid a boss");
            result_.ordinary_after = true;
            finished_ = true;
            return;
        }
        // An event waiting for an answer is dealt with before the next move.
        for (const char* event : {"sira_b", "sira2_b", "wana_b", "d_wana_b"})
            if (usable(event)) return click(event);
        // The way left is read after the 10 ms refresh has shown it, as a player's eye does.
        if (!looked_) {
            // The flag alternates: one step waits for the refresh, the next reads the distance and
            // moves.
            looked_ = true;
            return play("wait 10");
        }
        looked_ = false;
        Hero h = hero();
        int32_t left = number_after(caption("d_state"), "残り距離：");
        if (!retreating_) {
            // Shares are compared in whole numbers, without division: 40 of 90 gives 4000 against
            // 4050 and counts as hurt, 41 does not.
            bool hurt = h.hp * 100 < h.max_hp * 45;
            // The way back is as long as walked_, with 3 to spare: 20 steps in, the hero turns
            // round at a lifespan of 23.
            bool no_way_back = h.lifespan <= walked_ + 3;
            bool at_boss = left <= 1 && !boss_run_;
            bool boss_unfit = left <= 1 && boss_run_ && h.hp * 100 < h.max_hp * 80;
            // Once set it holds until map() clears it for the next dungeon, so a hero who recovers
            // on the way back doesn't turn again.
            retreating_ = (hurt || no_way_back || at_boss || boss_unfit);
        }
        if (retreating_) {
            --walked_;
            resting_ = true;
            return click("Button16");
        }
        ++walked_;
        click("Button27");
    }

    int alive_enemies() {
        int n = 0;
        // A panel can still show for an enemy at 0, so both the panel and its Hp are checked.
        for (const char* panel : {"e_state", "e_state2", "e_state3", "e_state4"})
            if (shown(panel) && pair_after(caption(panel), "Hp:").first > 0) ++n;
        return n;
    }

    void battle() {
        // Stays false until コンティニュー has been chosen; map() and walk() then know that the extra
        // battle has begun.
        fought_after_ = continued_;
        if (!shown("w_box")) {
            // Refusals last only as long as the attack menu stays open, since the hero's Mp may
            // differ at the next turn.
            short_of_mp_ = false;
            refused_.clear();
            // A sealed attack menu: the turn passes (a boss's flight always fails).
            if (!usable("w1_b")) return click("Button50");
            return click("w1_b");
        }
        int alive = alive_enemies();
        for (const Technique& t : techniques) {
            if (t.sweep && alive < 2) continue;
            if (refused_.count(t.button) || !usable(t.button)) continue;
            play(std::string("move ") + t.button);
            click(t.button);
            // The click has already been answered by a message here. The refused technique is left
            // out in the next step, which then tries the one after it.
            if (short_of_mp_) {
                short_of_mp_ = false;
                refused_.insert(t.button);
            }
            return;
        }
        // Reached when each technique was refused, unusable or a sweep with fewer than two
        // enemies. Throwing lets run() add its report.
        throw line_failure("no attack technique can be used");
    }

    void choose_target() {
        const std::array<const char*, 4> buttons = {"e1", "e2", "e3", "e4"};
        const std::array<const char*, 4> panels = {"e_state", "e_state2", "e_state3", "e_state4"};
        std::optional<std::size_t> best;
        int32_t best_hp = 0;
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            if (!usable(buttons[k])) continue;
            int32_t hp = pair_after(caption(panels[k]), "Hp:").first;
            // Goes for the enemy with the least Hp, and on a tie for the first: with 30, 12 and 12
            // it is the second. The buttons and panels share an index.
            if (!best || hp < best_hp) best = k, best_hp = hp;
        }
        if (!best) return click("Button8");
        click(buttons[*best]);
    }

    Driver& d_;
    std::ostringstream& out_;
    uint64_t seed_;
    int64_t max_inputs_;
    PlayResult result_;
    std::deque<std::string> tail_;
    std::size_t seen_ = 0;
    std::set<std::string> refused_;
    bool finished_ = false, ending_ = false, continued_ = false;
    bool map_refreshed_ = false, boss_run_ = false, retreating_ = false, resting_ = false;
    bool looked_ = false, short_of_mp_ = false, gold_found_ = false, fought_after_ = false;
    int32_t walked_ = 0;
};

} // namespace

// The Player lives for this call alone, so its answers are taken off the platform on return and
// also when a failure is thrown.
PlayResult play_whole_game(Driver& d, std::ostringstream& out, uint64_t seed, int64_t max_inputs) {
    return Player(d, out, seed, max_inputs).run();
}

} // namespace verusora::script::test
