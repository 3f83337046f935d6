// A tester's hands on the game: writing state and files, forcing the dice, pictures, dumps.
#include "script/actions.h"
#include "script/commands.h"
#include "script/dump.h"
#include "script/fields.h"
#include "text/cp932.h"

#include <fstream>
#include <limits>

namespace verusora::script {
namespace {

// FILE is inside the game folder.
std::filesystem::path relative_file(Args& args) {
    std::filesystem::path p = args.text("FILE");
    if (p.empty() || p.is_absolute()) throw syntax_error(args.verb() + ": FILE must be relative");
    // Compares whole path parts: `a..b` is accepted, while `a/../b` is refused even though it
    // would end up inside.
    for (const auto& part : p)
        if (part == "..") throw syntax_error(args.verb() + ": FILE must stay in the game folder");
    return p;
}

// Each \n becomes CR LF; a bare \r stays as it is.
std::string file_bytes(const std::string& text) {
    // Works byte by byte on UTF-8, where no part of a longer character equals '\n'. "a\nb" grows
    // from three bytes to four before the conversion to CP932.
    std::string lines;
    for (char c : text) {
        if (c == '\n')
            lines += "\r\n";
        else
            lines += c;
    }
    return utf8_to_cp932(lines);
}

void write_game_file(Driver& d, const std::filesystem::path& rel, const std::string& bytes) {
    std::filesystem::path file = d.options().game_dir / rel;
    // The error is not looked at: if the folder could not be made, opening the file fails and the
    // check at the end reports it.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails this late still shows in the stream state
    // tested next.
    out.close();
    if (!out) throw line_failure("write: cannot write " + file.string());
}

void take_shot(Driver& d, const std::string& name) {
    const Options& o = d.options();
    // Without a shots folder the step does nothing and succeeds, so a script with shots also runs
    // where no pictures are wanted. This comes before the hook test, so a missing view matters
    // only once pictures are asked for.
    if (o.shots_dir.empty()) return;
    if (!o.shot_hook) throw line_failure("shot: no view in this build");
    std::error_code ec;
    std::filesystem::create_directories(o.shots_dir, ec);
    std::filesystem::path file = o.shots_dir / (name + ".png");
    if (!o.shot_hook(d.game(), file)) throw line_failure("shot: could not write " + file.string());
}

Step set_field(Args& args, Game& g, std::string_view) {
    // The field is read first because parse_value needs it to interpret the words that follow.
    FieldTarget f = parse_field(args);
    FieldValue v = parse_value(args, g, f);
    Step s;
    // The target is looked up in the driver's game when the step runs, not in the one used for
    // reading.
    s.run = [f, v](Driver& d) { store(f.at(d.game()), v); };
    return s;
}

Step queue_draws(Args& args, Game&, std::string_view) {
    std::vector<int32_t> values;
    // The bounds are those of int32_t, negatives included, so the cast loses nothing.
    while (args.more())
        values.push_back(static_cast<int32_t>(args.integer(
            "value", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    if (values.empty()) throw syntax_error("rand: no values");
    Step s;
    s.when = When::while_open;
    s.run = [values](Driver& d) { d.force_random(values); };
    return s;
}

Step write_file(Args& args, Game&, std::string_view) {
    std::filesystem::path file = relative_file(args);
    // Line ends and encoding are settled at reading time; the step holds the finished bytes and a
    // path still relative to the game folder.
    std::string bytes = file_bytes(args.text("TEXT"));
    Step s;
    s.when = When::while_open;
    s.run = [file, bytes](Driver& d) { write_game_file(d, file, bytes); };
    return s;
}

Step shot_window(Args& args, Game&, std::string_view) {
    std::string name = args.text("NAME");
    // A slash would lead into another folder, and an empty name would leave just the extension.
    // `town` becomes town.png in the shots folder.
    if (name.empty() || name.find('/') != std::string::npos)
        throw syntax_error("shot: NAME must be a plain file name");
    Step s;
    s.run = [name](Driver& d) { take_shot(d, name); };
    return s;
}

Step list_actions(Args&, Game&, std::string_view) {
    Step s;
    s.when = When::checking;
    s.run = [](Driver& d) {
        // The list is made when the step runs, so it shows what is possible at that point of the
        // script.
        for (const Action& a : available_actions(d.game()))
            d.out() << "action: " << a.listing() << '\n';
        // Flushed so that a program reading the output gets the whole list before the next step.
        d.out() << std::flush;
    };
    return s;
}

Step dump_state(Args&, Game&, std::string_view) {
    Step s;
    s.when = When::checking;
    // Goes to the log, unlike the action list, which goes to out().
    s.run = [](Driver& d) { dump(d.game(), d.log()); };
    return s;
}

constexpr Command commands[] = {
    {"set", "FIELD VALUE | slot K FIELD VALUE", set_field},
    {"rand", "V1 V2 ...", queue_draws},
    {"write", "FILE TEXT", write_file},
    {"shot", "NAME", shot_window},
    {"actions", "", list_actions},
    {"dump", "", dump_state},
};

} // namespace

// The span points at the table above, which has static storage, so callers may keep it.
std::span<const Command> state_commands() {
    return commands;
}

} // namespace verusora::script
