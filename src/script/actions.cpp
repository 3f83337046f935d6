/*
 * Lists the inputs the game accepts at this moment and turns a listed entry into a script line.
 * available_actions walks the visible windows and hands each usable control to
 * add_control_actions, which derives the verbs from the control's kind and handlers. The bounds
 * stored there are what listing prints and, for pick and slide, what line draws between. The list
 * is a snapshot: once a step has changed the game, it must be taken again.
 */
#include "script/actions.h"

#include "script/names.h"
#include "script/output.h"

#include <algorithm>

namespace verusora::script {
namespace {

// Both ends are included and low must not exceed high, so callers pass size - 1 as the upper end.
int64_t draw(std::mt19937_64& rng, int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(rng);
}

// Names a player types: empty, short, Japanese, over the limit, and odd bytes.
std::string random_text(std::mt19937_64& rng) {
    static const char* const pieces[] = {"",   "a",  "ＡＢＣ", "ヴェルミナ", "名前", "1234",
                                         "　", "\r", "x y",    "ｶﾅ",         "\"",   "あいうえお"};
    std::string text;
    for (int64_t n = draw(rng, 0, 4); n > 0; --n)
        text += pieces[draw(rng, 0, std::size(pieces) - 1)];
    return text;
}

std::string control_name(const Window& w, const Game& g, const Control& c) {
    return &w == &g.form2 ? "form2." + c.name : c.name;
}

void add_control_actions(std::vector<Action>& out, const std::string& name, const Control& c) {
    if (c.kind == Kind::list_box) {
        // An empty list offers no pick, as its range would be 0..-1; five rows give 0..4.
        if (!c.items.empty() && (c.on_click || c.on_mouse_down || c.on_mouse_up))
            out.push_back({"pick", name, 0, static_cast<int64_t>(c.items.size()) - 1});
    } else if (c.kind == Kind::edit) {
        // Needs no handler, unlike the other kinds: typing changes the caption by itself.
        if (!c.read_only) out.push_back({"type", name, 0, c.max_length});
    } else if (c.kind == Kind::track_bar) {
        if (c.on_change) out.push_back({"slide", name, c.track_min, c.track_max});
    } else if (c.on_click) {
        out.push_back({"click", name, 0, 0});
    }
    if (c.kind == Kind::list_box) return; // pick presses and releases the button itself
    if (c.on_mouse_down) out.push_back({"down", name, 0, 0});
    if (c.on_mouse_up) out.push_back({"up", name, 0, 0});
    if (c.on_mouse_move) out.push_back({"move", name, 0, 0});
}

} // namespace

std::string Action::listing() const {
    std::string range = std::to_string(low) + ".." + std::to_string(high);
    if (verb == "pick" || verb == "slide") return verb + " " + name + " " + range;
    if (verb == "type")
        return "type " + name + " TEXT" + (high > 0 ? " (" + std::to_string(high) + " bytes)" : "");
    if (verb == "wait") return "wait MS";
    if (name.empty()) return verb;
    return verb + " " + name;
}

std::string Action::line(std::mt19937_64& rng, int64_t longest_wait_ms) const {
    if (verb == "pick" || verb == "slide")
        return verb + " " + name + " " + std::to_string(draw(rng, low, high));
    // The byte limit is not applied here, and quoting keeps pieces with spaces, quotes or a
    // carriage return in one argument.
    if (verb == "type") return "type " + name + " " + quote_text(random_text(rng));
    if (verb == "wait") {
        // 10 stands twice, so it comes up in two draws of seven.
        static const int64_t waits[] = {10, 10, 50, 100, 300, 1000, 3000};
        return "wait " + std::to_string(std::min(waits[draw(rng, 0, std::size(waits) - 1)],
                                                 std::max<int64_t>(longest_wait_ms, 0)));
    }
    // The other verbs leave nothing to choose, so their listing already is a script line.
    return listing();
}

std::vector<Action> available_actions(Game& g) {
    std::vector<Action> out;
    if (g.closed) return out;
    for (Window* w : {static_cast<Window*>(&g.form), static_cast<Window*>(&g.form2)}) {
        if (!w->visible) continue;
        if (w->on_mouse_move) out.push_back({"move", w == &g.form ? "Form1" : "form2", 0, 0});
        for (Control* c : w->controls) {
            std::string name = control_name(*w, g, *c);
            Target t{name, w == &g.form ? "Form1" : "form2", w, c};
            // An empty reason means the control can be used.
            if (unusable_reason(t).empty()) add_control_actions(out, name, *c);
        }
    }
    out.push_back({"wait", "", 0, 0});
    out.push_back({"close", "", 0, 0});
    return out;
}

} // namespace verusora::script
