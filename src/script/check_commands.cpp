// `expect`: what the game shows, plays, asks, keeps in its state and writes to its files.
#include "script/commands.h"
#include "script/fields.h"
#include "script/names.h"
#include "script/output.h"
#include "state/text_file.h"
#include "text/cp932.h"

#include <functional>
#include <limits>
#include <utility>

namespace verusora::script {
namespace {

// Callers rely on this not returning: row_check indexes the items straight after its range test.
[[noreturn]] void mismatch(const std::string& what, const std::string& expected,
                           const std::string& found) {
    throw line_failure(what + ": expected " + expected + ", found " + found);
}

// Only CR LF ends a line; a lone LF stays inside it. A final line break adds no empty line, but a
// blank line between others counts: "a", CR LF, CR LF, "b" gives three lines.
std::vector<std::string> file_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The checks read their arguments while parsing, so a syntax error shows before the step runs.
// What the lambda needs is captured by value, and the game is looked at only when the step runs.
Step checking(std::function<void(Driver&)> run) {
    Step s;
    s.when = When::checking;
    s.run = std::move(run);
    return s;
}

Step flag_check(Args& args, Game& g, std::string_view name) {
    const std::string sub(name);
    Target t = find_target(g, args.word("NAME"));
    // Four words cover two flags. Windows and controls both have visibility, but only a control
    // can be enabled or disabled.
    bool of_visibility = sub == "visible" || sub == "hidden";
    if (!of_visibility && !t.control)
        throw syntax_error("expect " + sub + ": a window has no " + sub + " flag");
    // The other two words want the same flag to be false: `hidden` reads `visible` and fails when
    // it is true.
    bool want = sub == "visible" || sub == "enabled";
    return checking([t, sub, want, of_visibility](Driver&) {
        bool flag = of_visibility ? (t.control ? t.control->visible : t.window->visible)
                                  : t.control->enabled;
        if (flag != want) {
            const char* is =
                of_visibility ? (flag ? "visible" : "hidden") : (flag ? "enabled" : "disabled");
            throw line_failure("expect " + sub + " " + t.name + ": it is " + is);
        }
    });
}

// Builds the failure text for `expect said`, quoting at most eight messages. With 12 messages and
// a cursor of 2, it reports 10, quotes those at 2 to 9 and ends with an ellipsis. A cursor at the
// end gives a count of 0 and no quotes.
std::string said_since(const HeadlessPlatform& p, std::size_t from) {
    const std::size_t count = p.message_count();
    std::size_t after = from < count ? count - from : 0;
    std::string list = "not among the " + std::to_string(after) + " message(s) after the cursor";
    constexpr std::size_t shown = 8;
    for (std::size_t i = from; i < count && i < from + shown; ++i)
        list += (i == from ? ": " : ", ") + quote_text(p.message(i));
    if (after > shown) list += ", ...";
    return list;
}

Step text_check(Args& args, Game& g, std::string_view) {
    Target t = find_target(g, args.word("NAME"));
    std::string want = args.text("TEXT");
    return checking([t, want](Driver&) {
        const std::string& have = t.control ? t.control->caption : t.window->caption;
        if (have != want) mismatch("expect text " + t.name, quote_text(want), quote_text(have));
    });
}

Step rows_check(Args& args, Game& g, std::string_view) {
    Target t = find_control(g, args.word("NAME"), Kind::list_box, "a list box");
    int64_t want = args.integer("N", 0, std::numeric_limits<int32_t>::max());
    return checking([t, want](Driver&) {
        auto have = static_cast<int64_t>(t.control->items.size());
        if (have != want)
            mismatch("expect rows " + t.name, std::to_string(want), std::to_string(have));
    });
}

// Rows count from 0: in a list of 3, row 2 is the last, and asking for row 3 fails with "3 rows"
// as what was found.
Step row_check(Args& args, Game& g, std::string_view) {
    Target t = find_control(g, args.word("NAME"), Kind::list_box, "a list box");
    int64_t i = args.integer("I", 0, std::numeric_limits<int32_t>::max());
    std::string want = args.text("TEXT");
    return checking([t, i, want](Driver&) {
        const auto& items = t.control->items;
        std::string what = "expect row " + t.name + " " + std::to_string(i);
        if (i >= static_cast<int64_t>(items.size()))
            mismatch(what, quote_text(want), std::to_string(items.size()) + " rows");
        if (items[i] != want) mismatch(what, quote_text(want), quote_text(items[i]));
    });
}

Step message_check(Args& args, Game&, std::string_view) {
    std::string want = args.text("TEXT");
    return checking([want](Driver& d) {
        const HeadlessPlatform& p = d.platform();
        const std::size_t count = p.message_count();
        // Moved before the comparison, so even a failed check leaves the cursor at the end, and a
        // later `expect said` sees only newer messages.
        d.said_cursor = count;
        if (count == 0) mismatch("expect message", quote_text(want), "no message yet");
        if (p.message(count - 1) != want)
            mismatch("expect message", quote_text(want), quote_text(p.message(count - 1)));
    });
}

// Searches forward from the cursor and stops just past the match. With messages A, B, C, B and the
// cursor at 0, expecting B moves it to 2, expecting B again moves it to 4, and a third time fails.
// Messages skipped on the way are not looked at again, and a failure leaves the cursor where it
// was.
Step said_check(Args& args, Game&, std::string_view) {
    std::string want = args.text("TEXT");
    Step s = checking([want](Driver& d) {
        const HeadlessPlatform& p = d.platform();
        for (std::size_t i = d.said_cursor; i < p.message_count(); ++i) {
            if (p.message(i) != want) continue;
            d.said_cursor = i + 1;
            return;
        }
        throw line_failure("expect said " + quote_text(want) + ": " + said_since(p, d.said_cursor));
    });
    // Marks the step as one whose result depends on the said cursor.
    s.reads_said = true;
    return s;
}

Step sound_check(Args& args, Game&, std::string_view name) {
    const std::string sub(name);
    std::string want = args.text("NAME");
    bool music = sub == "music";
    // For music, the word `none` stands for an empty name. For `sound` it stays an ordinary name
    // to compare with.
    if (music && want == "none") want.clear();
    return checking([want, music, sub](Driver& d) {
        const std::string& have = music ? d.platform().music() : d.platform().last_sound();
        if (have == want) return;
        const char* nothing = music ? "none" : "no sound yet";
        mismatch("expect " + sub, want.empty() ? "none" : want, have.empty() ? nothing : have);
    });
}

Step asked_check(Args& args, Game&, std::string_view) {
    std::string want = args.text("TEXT");
    return checking([want](Driver& d) {
        const HeadlessPlatform& p = d.platform();
        // Comes first because mismatch throws: last_box() is then read only once a box has been
        // asked.
        if (!p.any_box()) mismatch("expect asked", quote_text(want), "no box yet");
        if (p.last_box() != want)
            mismatch("expect asked", quote_text(want), quote_text(p.last_box()));
    });
}

Step clock_check(Args& args, Game&, std::string_view) {
    int64_t want = args.integer("MS", 0, std::numeric_limits<int64_t>::max());
    return checking([want](Driver& d) {
        if (d.clock() != want)
            mismatch("expect clock", std::to_string(want), std::to_string(d.clock()));
    });
}

Step real_clock_check(Args& args, Game&, std::string_view) {
    int64_t want = args.integer("MS", 0, std::numeric_limits<int64_t>::max());
    return checking([want](Driver& d) {
        if (d.real_clock() != want)
            mismatch("expect real_clock", std::to_string(want), std::to_string(d.real_clock()));
    });
}

Step line_check(Args& args, Game&, std::string_view) {
    std::filesystem::path file = args.text("FILE");
    // Joining an absolute path to game_dir with `/` would discard game_dir, and an empty one would
    // name no file in it.
    if (file.empty() || file.is_absolute())
        throw syntax_error("expect line: FILE must be relative");
    // Lines count from 1, unlike the rows of a list box, so the lookup below uses n - 1.
    int64_t n = args.integer("N", 1, std::numeric_limits<int32_t>::max());
    std::string want = args.text("TEXT");
    Step s = checking([file, n, want](Driver& d) {
        std::string what = "expect line " + file.string() + " " + std::to_string(n);
        std::string text;
        try {
            // The file holds CP932 text; it is decoded first so that the comparison with TEXT is
            // made in UTF-8.
            text = cp932_to_utf8(read_file_bytes(d.options().game_dir / file));
        } catch (const std::exception& e) {
            // A file that cannot be read or decoded fails this line of the script, with the file
            // and line number put before the cause.
            throw line_failure(what + ": " + e.what());
        }
        std::vector<std::string> lines = file_lines(text);
        if (n > static_cast<int64_t>(lines.size()))
            mismatch(what, quote_text(want), std::to_string(lines.size()) + " lines");
        if (lines[n - 1] != want) mismatch(what, quote_text(want), quote_text(lines[n - 1]));
    });
    // Replaces the timing set by checking(); this step reads a file on disk and nothing of the
    // game's live state.
    s.when = When::anytime;
    return s;
}

// expect FIELD VALUE
Step field_check(Args& args, Game& g) {
    // The field has to be parsed first, since reading the value depends on which field it is for.
    FieldTarget f = parse_field(args);
    FieldValue want = parse_value(args, g, f);
    return checking([f, want](Driver& d) {
        // The field is looked up in the driver's game at each run, so the check sees its value at
        // that moment.
        FieldRef have = f.at(d.game());
        if (!holds(have, want)) mismatch("expect " + f.label, show(want), show(have));
    });
}

// Each row's name is also passed to its parser, which lets flag_check serve four words and
// sound_check two. A new word needs a row here to be recognised before the field syntax is tried.
constexpr Command check_table[] = {
    {"visible", "NAME", flag_check},       {"hidden", "NAME", flag_check},
    {"enabled", "NAME", flag_check},       {"disabled", "NAME", flag_check},
    {"text", "NAME TEXT", text_check},     {"rows", "NAME N", rows_check},
    {"row", "NAME I TEXT", row_check},     {"message", "TEXT", message_check},
    {"said", "TEXT", said_check},          {"sound", "NAME", sound_check},
    {"music", "NAME | none", sound_check}, {"asked", "TEXT", asked_check},
    {"clock", "MS", clock_check},          {"real_clock", "MS", real_clock_check},
    {"line", "FILE N TEXT", line_check},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Command> checks() {
    return check_table;
}

// Words of the table win over field names: `expect rows NAME 3` goes to rows_check, and a first
// word not in the table is read as the start of a field.
Step parse_check(Args& args, Game& g, std::string_view) {
    const Token& first = args.next("what to expect");
    if (first.quoted) throw syntax_error("expect: what to expect must not be quoted");
    for (const Command& c : check_table)
        if (c.name == first.text) return c.parse(args, g, c.name);
    // The word already taken belongs to the field, so it is given back for parse_field to read
    // from the start.
    args.unread();
    return field_check(args, g);
}

} // namespace verusora::script
