/*
 * Splits one script line into bare and quoted tokens, separated by blanks. A # outside quotes ends
 * the line, and malformed quoting throws syntax_error.
 */
#include "script/lexer.h"

namespace verusora::script {
namespace {

// A carriage return counts as blank, so lines ending in CR LF leave no stray character on the last
// token.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

std::vector<Token> split_line(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && is_blank(line[i])) ++i;
        // An empty or comment-only line returns no tokens.
        if (i == line.size() || line[i] == '#') return tokens;
        Token t;
        if (line[i] == '"') {
            // Marked because the text alone cannot tell "5" from 5. An empty pair of quotes still
            // yields a token.
            t.quoted = true;
            ++i;
            while (true) {
                if (i == line.size()) throw syntax_error("unterminated quote");
                char c = line[i++];
                if (c == '"') break;
                if (c != '\\') {
                    t.text += c;
                    continue;
                }
                if (i == line.size()) throw syntax_error("unterminated quote");
                switch (char e = line[i++]) {
                case 'r':
                    t.text += '\r';
                    break;
                case 'n':
                    t.text += '\n';
                    break;
                case '"':
                    t.text += '"';
                    break;
                case '\\':
                    t.text += '\\';
                    break;
                default:
                    throw syntax_error(std::string("unknown escape \\") + e);
                }
            }
            // `"a"b` is refused, while `"a"#note` passes.
            if (i < line.size() && !is_blank(line[i]) && line[i] != '#')
                throw syntax_error("a quoted argument must be followed by a blank");
        } else {
            // A # also ends a bare word: `hp#x` gives hp.
            while (i < line.size() && !is_blank(line[i]) && line[i] != '#') {
                if (line[i] == '"') throw syntax_error("a quote inside an argument");
                t.text += line[i++];
            }
        }
        tokens.push_back(std::move(t));
    }
}

} // namespace verusora::script
