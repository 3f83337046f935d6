// What the player does with the mouse, the keyboard and the message boxes.
#include "script/commands.h"
#include "script/names.h"
#include "shell/events.h"

#include <limits>

namespace verusora::script {
namespace {

// The user can reach only a control that shows and is enabled. A replay serves what the
// recorded game served, as it did.
void require_usable(const Driver& d, const std::string& verb, const Target& t) {
    // This lifts only the check on showing and being enabled; the row, range and read-only checks
    // of the commands still hold in a replay.
    if (d.options().replaying) return;
    std::string why = unusable_reason(t);
    if (!why.empty()) throw line_failure(verb + " " + t.name + ": " + why);
}

// Turns a false from the game's input call into a failure of the line, so that an input nobody
// took does not pass for one that was played. Unlike the check above it has no exception for
// replays.
void require_delivered(const std::string& verb, const Target& t, bool delivered) {
    if (!delivered) throw line_failure(verb + " " + t.name + ": the input was dropped");
}

// Whatever is not one of the three names tested counts as `up`, so a verb added to the table for
// mouse() needs a branch here too.
Event mouse_event(std::string_view verb) {
    if (verb == "click") return Event::click;
    if (verb == "move") return Event::mouse_move;
    if (verb == "down") return Event::mouse_down;
    return Event::mouse_up;
}

// Like the other commands here, it works in two stages: the arguments are read and the name is
// looked up now, where a mistake throws syntax_error, and the returned step acts later, where a
// failure belongs to the line. The step keeps pointers into the game, so the window and the
// control must still exist when it runs.
Step mouse(Args& args, Game& g, std::string_view name) {
    const std::string verb(name);
    Target t = find_target(g, args.word("NAME"));
    // Past this check a target without a control can only come with `move`, which is why the step
    // below may take a null control to mean move_over_window.
    if (!t.control && verb != "move")
        throw syntax_error(verb + ": " + t.name + " is a window, not a control");
    Event e = mouse_event(verb);
    Step s;
    s.run = [verb, t, e](Driver& d) {
        require_usable(d, verb, t);
        bool delivered =
            t.control ? fire(d.game(), *t.control, e) : move_over_window(d.game(), *t.window);
        require_delivered(verb, t, delivered);
    };
    return s;
}

Step pick_row_of(Args& args, Game& g, std::string_view name) {
    const std::string verb(name);
    Target t = find_control(g, args.word("NAME"), Kind::list_box, "a list box");
    // The upper bound makes the later cast to int lossless. Whether the list has such a row is
    // asked only when the step runs, as its items may change until then.
    int64_t row = args.integer("row", 0, std::numeric_limits<int32_t>::max());
    Step s;
    s.run = [verb, t, row](Driver& d) {
        require_usable(d, verb, t);
        Control& list = *t.control;
        // Rows count from 0: in a list of 3 items row 2 is the last, and row 3 fails the line.
        if (row >= static_cast<int64_t>(list.items.size()))
            throw line_failure("pick " + t.name + ": row " + std::to_string(row) +
                               " of a list of " + std::to_string(list.items.size()));
        // As a real click on a row: it is selected and clicked, then the button goes down
        // and up over it.
        Game& game = d.game();
        require_delivered(verb, t, pick_row(game, list, static_cast<int>(row)));
        require_delivered(verb, t, fire(game, list, Event::mouse_down));
        require_delivered(verb, t, fire(game, list, Event::mouse_up));
    };
    return s;
}

Step select_row(Args& args, Game& g, std::string_view name) {
    const std::string verb(name);
    Target t = find_control(g, args.word("NAME"), Kind::list_box, "a list box");
    // Here -1 is accepted too, and no step compares the row with the length of the list: pick_row
    // gets the number as written, and its false fails the line.
    int64_t row = args.integer("row", -1, std::numeric_limits<int32_t>::max());
    Step s;
    s.run = [verb, t, row](Driver& d) {
        require_usable(d, verb, t);
        // The selection alone, as the keys move it: no button goes down or up.
        require_delivered(verb, t, pick_row(d.game(), *t.control, static_cast<int>(row)));
    };
    return s;
}

Step type_text(Args& args, Game& g, std::string_view name) {
    const std::string verb(name);
    Target t = find_control(g, args.word("NAME"), Kind::edit, "an edit field");
    std::string text = args.text("TEXT");
    Step s;
    s.run = [verb, t, text](Driver& d) {
        require_usable(d, verb, t);
        // Tested apart from require_usable, so a read-only field refuses the text during a replay
        // as well.
        if (t.control->read_only) throw line_failure("type " + t.name + ": it is read-only");
        require_delivered(verb, t, edit_text(d.game(), *t.control, text));
    };
    return s;
}

Step slide_bar(Args& args, Game& g, std::string_view name) {
    const std::string verb(name);
    Target t = find_control(g, args.word("NAME"), Kind::track_bar, "a track bar");
    int64_t pos = args.integer("POS", std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
    Step s;
    s.run = [verb, t, pos](Driver& d) {
        require_usable(d, verb, t);
        const Control& bar = *t.control;
        // Both ends belong to the range: on a bar from 0 to 10 the position 10 is taken and 11
        // fails. The limits are read when the step runs, so they are the bar's current ones.
        if (pos < bar.track_min || pos > bar.track_max)
            throw line_failure("slide " + t.name + ": position " + std::to_string(pos) +
                               " outside " + std::to_string(bar.track_min) + ".." +
                               std::to_string(bar.track_max));
        require_delivered(verb, t, slide_track(d.game(), *t.control, static_cast<int>(pos)));
    };
    return s;
}

Step queue_answer(Args& args, Game&, std::string_view) {
    std::string a = args.word("yes or no");
    if (a != "yes" && a != "no") throw syntax_error("answer: yes or no, not " + a);
    bool yes = a == "yes";
    Step s;
    s.when = When::while_open;
    // The answer only joins the platform's queue, so this line has to run before the one that
    // raises the box. The script line is stored with it to tell later where the answer came from.
    s.run = [yes](Driver& d) { d.platform().queue_answer(yes, d.current_line()); };
    return s;
}

constexpr Command commands[] = {
    {"click", "NAME", mouse},
    {"move", "NAME", mouse},
    {"down", "NAME", mouse},
    {"up", "NAME", mouse},
    {"pick", "NAME I", pick_row_of},
    {"select", "NAME I", select_row},
    {"type", "NAME TEXT", type_text},
    {"slide", "NAME POS", slide_bar},
    {"answer", "yes|no", queue_answer},
};

} // namespace

std::span<const Command> input_commands() {
    return commands;
}

} // namespace verusora::script
