/*
 * Runs the name panel, where the player spends parameter points, enters a name and confirms it.
 * The buttons change GameState directly, and a timer redraws the readout from it, so the
 * allocation code never touches the caption. Names are checked by a round trip through CP932, both
 * as they are typed and again on confirmation. Confirming stores the name, fills HP and MP and
 * moves from the title to the map.
 */
#include "title/character_creation.h"

#include "shell/random_name.h"
#include "shell/sound.h"
#include "state/ids.h"
#include "state/reset.h"
#include "text/cp932.h"

namespace verusora {
// k must be 0 to 9, since it indexes both arrays below unchecked. With no points left, only the
// refusal sound is played.
void allocate_point(Game& g, int k) {
    GameState& s = g.state;
    if (s.alloc_points <= 0) {
        play_sound(g, sound::refused);
        return;
    }
    // The order here, in gains and in the button array of bind_character_creation must agree:
    // index 2 is money, raised by 1000, and index 6 is attr_sun, raised by 6.
    int32_t* fields[10] = {&s.hero_max_hp, &s.hero_max_mp, &s.money,    &s.score,
                           &s.defence,     &s.luck,        &s.attr_sun, &s.attr_water,
                           &s.attr_demon,  &s.attr_angel};
    static constexpr int32_t gains[10] = {2, 1, 1000, 1000, 1, 1, 6, 6, 6, 6};
    *fields[k] += gains[k];
    --s.alloc_points;
}

void undo_allocation(Game& g) {
    GameState& s = g.state;
    play_sound(g, sound::click);
    reset_parameters(s);
    // Set after reset_parameters, so these three values hold whatever that call leaves in them.
    s.alloc_points = 5;
    s.money = 0;
    s.score = 0;
}

void refresh_readout(Game& g) {
    const GameState& s = g.state;
    using std::to_string;
    g.form.state_up.set_caption(
        "▼パラメーターの振り分け＞" + to_string(s.alloc_points) + "\r\r最大HP：" +
        to_string(s.hero_max_hp) + "　最大MP：" + to_string(s.hero_max_mp) + "\rお金：" +
        to_string(s.money) + "　得点：" + to_string(s.score) + "　防御：" + to_string(s.defence) +
        "　運：" + to_string(s.luck) + "\r太陽：" + to_string(shown_attribute(s.attr_sun)) +
        "　水：" + to_string(shown_attribute(s.attr_water)) + "　魔：" +
        to_string(shown_attribute(s.attr_demon)) + "　天使：" +
        to_string(shown_attribute(s.attr_angel)));
}

namespace {

// One UTF-8 character from I: its bytes (a stray byte alone).
std::string_view character_at(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // Setting n to 1 also ends the loop. A truncated or broken sequence therefore advances by one
    // byte, and the callers' loops always move on.
    for (std::size_t k = 1; k < n; ++k)
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
    return s.substr(i, n);
}

// A character that CP932 lacks comes back as a question mark and so differs from the input, while
// a typed question mark compares equal. Escapes would survive the round trip, which is why they
// are refused first: they are the bytes EF 9C 80 to EF 9F BF.
bool writable(std::string_view ch) {
    // U+F700..U+F7FF stand for bytes that are no CP932 character: not a character to type.
    if (ch.size() == 3 && static_cast<unsigned char>(ch[0]) == 0xEF &&
        (static_cast<unsigned char>(ch[1]) & 0xFC) == 0x9C)
        return false;
    return cp932_to_utf8(utf8_to_cp932(ch)) == ch;
}

} // namespace

std::string unwritable_characters(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view ch = character_at(utf8, i);
        i += ch.size();
        if (!writable(ch) && out.find(ch) == std::string::npos) out += ch;
    }
    return out;
}

void name_typed(Game& g) {
    Control& field = g.form.name_e;
    // Collected before the field is rewritten, because the note still has to name the characters
    // that are then gone.
    const std::string bad = unwritable_characters(field.caption);
    if (bad.empty()) {
        g.form.name_note_l.set_caption("");
        return;
    }
    std::string kept;
    for (std::size_t i = 0; i < field.caption.size();) {
        const std::string_view ch = character_at(field.caption, i);
        i += ch.size();
        if (writable(ch)) kept += ch;
    }
    field.set_caption(kept);
    play_sound(g, sound::refused);
    g.form.name_note_l.set_caption("名前に使えない文字です：" + bad);
}

void confirm_name(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    const std::string name = f.name_e.caption;
    if (name.empty()) {
        play_sound(g, sound::refused);
        g.platform.alert("名前を入力してください");
        return;
    }
    // The refused characters are stripped and the command ends, so the player sees the shortened
    // name and has to confirm again.
    if (!unwritable_characters(name).empty()) return name_typed(g); // set other than by typing
    play_sound(g, sound::click);
    // Declining leaves the state untouched and the panel open, so points and name can still be
    // changed.
    if (!g.platform.confirm("「" + name + "」：いいですか？")) return;
    play_music(g, "not");
    s.hero_name = name;
    f.name_box.hide();
    // Taken from the maxima only now, so that points spent on HP and MP count in full.
    s.hero_hp = s.hero_max_hp;
    s.hero_mp = s.hero_max_mp;
    s.lifespan = 100 + g.random(30);
    f.start_box.hide();
    f.map_box.show();
}

// Fills the edit field only; hero_name is not set before confirm_name.
void offer_default_name(Game& g) {
    play_sound(g, sound::click);
    g.form.name_e.set_caption("リリア・シシ");
}

void offer_random_name(Game& g) {
    play_sound(g, sound::click);
    g.form.name_e.set_caption(random_name(g));
}

void bind_character_creation(Game& g) {
    MainForm& f = g.form;
    f.default_name_button.on_click = [&g] { offer_default_name(g); };
    f.random_name_button.on_click = [&g] { offer_random_name(g); };
    Control* alloc[10] = {&f.raise_max_hp_button, &f.raise_max_mp_button,  &f.raise_money_button,
                          &f.raise_score_button,  &f.raise_defence_button, &f.raise_luck_button,
                          &f.raise_sun_button,    &f.raise_water_button,   &f.raise_demon_button,
                          &f.raise_angel_button};
    // k is captured by value, as each handler needs its own index after the loop has ended.
    for (int k = 0; k < 10; ++k) alloc[k]->on_click = [&g, k] { allocate_point(g, k); };
    f.undo_allocation_button.on_click = [&g] { undo_allocation(g); };
    f.confirm_name_button.on_click = [&g] { confirm_name(g); };
    f.name_e.on_change = [&g] { name_typed(g); };
    f.readout_timer.on_timer = [&g] { refresh_readout(g); };
}

} // namespace verusora
