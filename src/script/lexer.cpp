/*
 * Cuts one script line into arguments in a single pass from left to right. split_line skips blanks
 * and hands its position by reference to the quoted or the bare reader, which moves it past the
 * argument. Malformed text throws syntax_error.
 */
#include "script/lexer.h"

namespace verusora::script {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

char escaped(char e) {
    switch (e) {
    case 'r':
        return '\r';
    case 'n':
        return '\n';
    case '"':
        return '"';
    case '\\':
        return '\\';
    default:
        throw syntax_error(std::string("unknown escape \\") + e);
    }
}

// From just after the opening quote to just after the closing one.
void read_quoted(std::string_view line, std::size_t& i, Token& t) {
    t.quoted = true;
    while (true) {
        if (i == line.size()) throw syntax_error("unterminated quote");
        char c = line[i++];
        if (c == '"') break;
        if (c != '\\') {
            t.text += c;
            continue;
        }
        // A backslash at the very end of the line leaves no character to escape.
        if (i == line.size()) throw syntax_error("unterminated quote");
        t.text += escaped(line[i++]);
    }
    // Without this check `"a"b` would quietly become two arguments.
    if (i < line.size() && !is_blank(line[i]) && line[i] != '#')
        throw syntax_error("a quoted argument must be followed by a blank");
}

void read_bare(std::string_view line, std::size_t& i, Token& t) {
    while (i < line.size() && !is_blank(line[i]) && line[i] != '#') {
        if (line[i] == '"') throw syntax_error("a quote inside an argument");
        t.text += line[i++];
    }
}

} // namespace

std::vector<Token> split_line(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && is_blank(line[i])) ++i;
        // A `#` right behind a bare word stops that word and is met here, so `up#x` gives the
        // single token `up`.
        if (i == line.size() || line[i] == '#') return tokens;
        Token t;
        if (line[i] == '"')
            read_quoted(line, ++i, t);
        else
            read_bare(line, i, t);
        tokens.push_back(std::move(t));
    }
}

} // namespace verusora::script
