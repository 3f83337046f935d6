/*
 * Cuts script text into lines, numbered from 1, and has parse_line turn each into a step through
 * split_line and parse_command. Lines without a command are counted but yield no step, so line
 * numbers match the text.
 */
#include "script/script.h"

#include "script/commands.h"

namespace verusora::script {

std::vector<Step> parse_script(std::string_view text, Game& g) {
    std::vector<Step> steps;
    parse_steps(text, g, [&](Step& s) {
        steps.push_back(std::move(s));
        return true;
    });
    return steps;
}

namespace {

// One line into its step; false for a line with no command.
bool parse_line(std::string_view row, int line, Game& g, Step& s) {
    try {
        std::vector<Token> tokens = split_line(row);
        if (tokens.empty()) return false;
        if (tokens[0].quoted) throw syntax_error("a line must begin with a command");
        std::string verb = tokens[0].text;
        tokens.erase(tokens.begin());
        Args args(std::move(tokens), verb);
        s = parse_command(args, g);
        // Set after parse_command, whose result replaces the whole step.
        s.line = line;
        s.verb = verb;
        return true;
    } catch (const syntax_error& e) {
        throw script_error(line, e.what());
    }
}

} // namespace

void parse_steps(std::string_view text, Game& g, const std::function<bool(Step&)>& each) {
    int line = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        // At the last line end is npos, and npos + 1 wraps to 0: substr would give the same text
        // again and the loop would not end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        Step s;
        if (parse_line(row, ++line, g, s) && !each(s)) return;
    }
}

void parse_steps(std::istream& in, Game& g, const std::function<bool(Step&)>& each) {
    int line = 0;
    for (std::string row; std::getline(in, row);) {
        Step s;
        if (parse_line(row, ++line, g, s) && !each(s)) return;
    }
}

} // namespace verusora::script
