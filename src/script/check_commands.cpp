// `expect`: what the game shows, plays, asks, keeps in its state and writes to its files.
#include "script/commands.h"
#include "script/fields.h"
#include "script/names.h"
#include "script/output.h"
#include "state/text_file.h"
#include "text/cp932.h"

#include <limits>

namespace verusora::script {
namespace {

// Throws, so code after a call can rely on the tested condition: `row` indexes its items right
// after the range test.
[[noreturn]] void mismatch(const std::string& what, const std::string& expected,
                           const std::string& found) {
    throw line_failure(what + ": expected " + expected + ", found " + found);
}

// Splits at CR LF only; a lone LF stays inside its line. Blank lines are kept as empty entries,
// but a final line end opens no further line: "a\r\n\r\nb\r\n" gives a, an empty line and b.
std::vector<std::string> file_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        // Text after the last line end counts as a line too; start then lands past the size and
        // ends the loop.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The target is found while parsing, but its flag is read when the step runs, so the check sees
// what the earlier steps left.
Step flag_check(Args& args, Game& g, const std::string& sub) {
    Target t = find_target(g, args.word("NAME"));
    bool of_visibility = sub == "visible" || sub == "hidden";
    if (!of_visibility && !t.control)
        throw syntax_error("expect " + sub + ": a window has no " + sub + " flag");
    // The opposite words test the same flag for false: `expect hidden` on a visible control finds
    // true where false is wanted and reports "visible".
    bool want = sub == "visible" || sub == "enabled";
    Step s;
    s.when = When::checking;
    s.run = [t, sub, want, of_visibility](Driver&) {
        // This is the control's own flag: one inside a hidden panel can still count as visible.
        bool flag = of_visibility ? (t.control ? t.control->visible : t.window->visible)
                                  : t.control->enabled;
        if (flag != want) {
            const char* is =
                of_visibility ? (flag ? "visible" : "hidden") : (flag ? "enabled" : "disabled");
            throw line_failure("expect " + sub + " " + t.name + ": it is " + is);
        }
    };
    return s;
}

// Words the failure of `expect said`: how many messages lie after the cursor, and the first eight
// of them. With the cursor at 3 of 14 messages it counts 11, quotes numbers 3 to 10 and ends in
// "...".
std::string said_since(const HeadlessPlatform& p, std::size_t from) {
    const std::size_t count = p.message_count();
    // The sizes are unsigned, so a cursor at or past the end must be caught before the
    // subtraction.
    std::size_t after = from < count ? count - from : 0;
    std::string list = "not among the " + std::to_string(after) + " message(s) after the cursor";
    constexpr std::size_t shown = 8;
    for (std::size_t i = from; i < count && i < from + shown; ++i)
        list += (i == from ? ": " : ", ") + quote_text(p.message(i));
    if (after > shown) list += ", ...";
    return list;
}

} // namespace

// Reads the arguments now, so that their mistakes are syntax errors, and leaves the comparison to
// s.run. The closures copy the target and the wanted values because they run after this call has
// returned. A check that holds returns quietly; one that does not throws line_failure.
Step parse_check(Args& args, Game& g) {
    const Token& first = args.next("what to expect");
    if (first.quoted) throw syntax_error("expect: what to expect must not be quoted");
    const std::string sub = first.text;
    Step s;
    // The default for the checks below; flag_check returns a whole new Step and so sets this
    // itself, and `line` loosens it.
    s.when = When::checking;
    if (sub == "visible" || sub == "hidden" || sub == "enabled" || sub == "disabled") {
        s = flag_check(args, g, sub);
    } else if (sub == "text") {
        Target t = find_target(g, args.word("NAME"));
        std::string want = args.text("TEXT");
        s.run = [t, want](Driver&) {
            // A target without a control is a window, whose caption is compared instead.
            const std::string& have = t.control ? t.control->caption : t.window->caption;
            if (have != want) mismatch("expect text " + t.name, quote_text(want), quote_text(have));
        };
    } else if (sub == "rows") {
        Target t = find_control(g, args.word("NAME"), Kind::list_box, "a list box");
        int64_t want = args.integer("N", 0, std::numeric_limits<int32_t>::max());
        s.run = [t, want](Driver&) {
            auto have = static_cast<int64_t>(t.control->items.size());
            if (have != want)
                mismatch("expect rows " + t.name, std::to_string(want), std::to_string(have));
        };
    } else if (sub == "row") {
        Target t = find_control(g, args.word("NAME"), Kind::list_box, "a list box");
        int64_t i = args.integer("I", 0, std::numeric_limits<int32_t>::max());
        std::string want = args.text("TEXT");
        s.run = [t, i, want](Driver&) {
            const auto& items = t.control->items;
            std::string what = "expect row " + t.name + " " + std::to_string(i);
            if (i >= static_cast<int64_t>(items.size()))
                mismatch(what, quote_text(want), std::to_string(items.size()) + " rows");
            if (items[i] != want) mismatch(what, quote_text(want), quote_text(items[i]));
        };
    } else if (sub == "message") {
        std::string want = args.text("TEXT");
        s.run = [want](Driver& d) {
            const HeadlessPlatform& p = d.platform();
            const std::size_t count = p.message_count();
            // Moves the cursor past everything said so far, so a later `expect said` looks only at
            // messages that come after this check.
            d.said_cursor = count;
            if (count == 0) mismatch("expect message", quote_text(want), "no message yet");
            if (p.message(count - 1) != want)
                mismatch("expect message", quote_text(want), quote_text(p.message(count - 1)));
        };
    } else if (sub == "said") {
        std::string want = args.text("TEXT");
        // Driver::run looks for this mark to find the last line that still needs old messages, and
        // keeps them until then.
        s.reads_said = true;
        s.run = [want](Driver& d) {
            const HeadlessPlatform& p = d.platform();
            // Searches forward from the cursor and skips other messages on the way, so checks must
            // follow the order of speech. After A, B, A, two checks for A leave the cursor at 3,
            // and a check for B then fails.
            for (std::size_t i = d.said_cursor; i < p.message_count(); ++i) {
                if (p.message(i) != want) continue;
                // Stepping past the match makes a repeated text need a repeated message.
                d.said_cursor = i + 1;
                return;
            }
            throw line_failure("expect said " + quote_text(want) + ": " +
                               said_since(p, d.said_cursor));
        };
    } else if (sub == "sound" || sub == "music") {
        std::string want = args.text("NAME");
        bool music = sub == "music";
        // No music is an empty name in the platform, so the script's word for it is translated.
        // For `sound` the word stays a literal name.
        if (music && want == "none") want.clear();
        s.run = [want, music, sub](Driver& d) {
            const std::string& have = music ? d.platform().music() : d.platform().last_sound();
            if (have == want) return;
            const char* nothing = music ? "none" : "no sound yet";
            mismatch("expect " + sub, want.empty() ? "none" : want, have.empty() ? nothing : have);
        };
    } else if (sub == "asked") {
        std::string want = args.text("TEXT");
        s.run = [want](Driver& d) {
            const HeadlessPlatform& p = d.platform();
            // Asked first, so that even an empty TEXT fails while no box has been shown.
            if (!p.any_box()) mismatch("expect asked", quote_text(want), "no box yet");
            if (p.last_box() != want)
                mismatch("expect asked", quote_text(want), quote_text(p.last_box()));
        };
    } else if (sub == "clock") {
        int64_t want = args.integer("MS", 0, std::numeric_limits<int64_t>::max());
        s.run = [want](Driver& d) {
            // The match is exact: 1001 fails where 1000 is wanted.
            if (d.clock() != want)
                mismatch("expect clock", std::to_string(want), std::to_string(d.clock()));
        };
    } else if (sub == "real_clock") {
        int64_t want = args.integer("MS", 0, std::numeric_limits<int64_t>::max());
        s.run = [want](Driver& d) {
            if (d.real_clock() != want)
                mismatch("expect real_clock", std::to_string(want), std::to_string(d.real_clock()));
        };
    } else if (sub == "line") {
        std::filesystem::path file = args.text("FILE");
        // Joining an absolute path to game_dir would discard game_dir, and an empty one would name
        // the folder itself.
        if (file.empty() || file.is_absolute())
            throw syntax_error("expect line: FILE must be relative");
        int64_t n = args.integer("N", 1, std::numeric_limits<int32_t>::max());
        std::string want = args.text("TEXT");
        // A file can be read without a running game, so this check may stand before the start or
        // after the window has closed.
        s.when = When::anytime;
        s.run = [file, n, want](Driver& d) {
            std::string what = "expect line " + file.string() + " " + std::to_string(n);
            std::string text;
            try {
                // The file is read when the step runs and converted to UTF-8, the form in which
                // the lines are compared and quoted.
                text = cp932_to_utf8(read_file_bytes(d.options().game_dir / file));
            } catch (const std::exception& e) {
                // Rethrown as a line_failure so that the report names this check; run_step would
                // otherwise say that the game threw.
                throw line_failure(what + ": " + e.what());
            }
            std::vector<std::string> lines = file_lines(text);
            // N counts from 1, so N equal to the number of lines is still valid and reads lines[n
            // - 1].
            if (n > static_cast<int64_t>(lines.size()))
                mismatch(what, quote_text(want), std::to_string(lines.size()) + " lines");
            if (lines[n - 1] != want) mismatch(what, quote_text(want), quote_text(lines[n - 1]));
        };
    } else {
        // expect FIELD VALUE
        args.unread();
        // The word read as `sub` begins FIELD, so it was given back for parse_field to read again.
        FieldTarget f = parse_field(args);
        FieldValue want = parse_value(args, g, f);
        s.run = [f, want](Driver& d) {
            // Looked up in the driver's game at run time; only the field's description is kept
            // from parsing.
            FieldRef have = f.at(d.game());
            if (!holds(have, want)) mismatch("expect " + f.label, show(want), show(have));
        };
    }
    // Reached by every kind of check, so none has to refuse surplus arguments itself.
    args.end();
    return s;
}

} // namespace verusora::script
