/*
 * Prints the game as text in a fixed order: saved fields, runtime fields, the four slots, then
 * both windows with their controls and the message line. A recording keeps this same text as its
 * closing state, so a change to the order or format makes new dumps differ from states already
 * written.
 */
#include "script/dump.h"

#include "script/fields.h"
#include "script/output.h"
#include "state/state_fields.h"

namespace verusora::script {
namespace {

bool is_zero(FieldRef f) {
    if (auto i = std::get_if<int32_t*>(&f)) return **i == 0;
    if (auto b = std::get_if<uint8_t*>(&f)) return **b == 0;
    return std::get<std::string*>(f)->empty();
}

// Index numbers keep a shortened array readable: 0, 0, 7, 0, 2 prints as `name = [2]=7 [4]=2`, and
// one with nothing set as `name =`.
void dump_fields(Game& g, std::ostream& out, std::span<const StateField> fields) {
    for (const StateField& f : fields) {
        if (f.count == 1) {
            out << f.name << " = " << show(f.at(g.state, 0)) << '\n';
            continue;
        }
        // Arrays are long and mostly zero: only the elements that are set.
        out << f.name << " =";
        for (int i = 0; i < f.count; ++i)
            if (!is_zero(f.at(g.state, i))) out << " [" << i << "]=" << show(f.at(g.state, i));
        out << '\n';
    }
}

// A hidden window adds no control lines; its heading, printed by dump, still says that it is
// hidden. The prefix keeps controls of the two windows apart when their names are alike.
void dump_controls(const Window& w, const char* prefix, std::ostream& out) {
    if (!w.visible) return;
    for (const Control* c : w.controls) {
        if (!showing(*c)) continue;
        // The help's line of the save's path names the player's folders, which a dump (a
        // recording's end, attached to a report) must not hold.
        const bool private_path = c->name == "save_path_l";
        out << "control " << prefix << c->name << ' '
            << (private_path ? "(the save's path, left out)" : quote_text(c->caption));
        // What follows the caption appears only where it applies, so an enabled control without
        // rows, track bar or gauge ends here.
        if (!c->enabled) out << " disabled";
        if (!c->items.empty()) out << " rows=" << c->items.size() << " index=" << c->item_index;
        if (c->kind == Kind::track_bar) out << " position=" << c->track_pos;
        if (c->kind == Kind::gauge) out << " gauge=" << c->gauge_pos << '/' << c->gauge_max;
        out << '\n';
    }
}

} // namespace

void dump(Game& g, std::ostream& out) {
    out << "--- dump\n";
    dump_fields(g, out, saved_fields());
    dump_fields(g, out, runtime_fields());
    for (int k = 1; k <= 4; ++k)
        for (const SlotField& f : slot_fields())
            out << "slot " << k << ' ' << f.name << " = " << show(f.at(g.state.slot(k))) << '\n';
    out << "window Form1 " << (g.form.visible ? "visible" : "hidden") << '\n';
    dump_controls(g.form, "", out);
    out << "window form2 " << (g.form2.visible ? "visible" : "hidden") << '\n';
    dump_controls(g.form2, "form2.", out);
    out << "message " << quote_text(g.form.moji_l.caption) << '\n';
    out << "---\n" << std::flush;
}

} // namespace verusora::script
