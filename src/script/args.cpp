/*
 * Hands out a command's tokens in order, with pos_ marking the next one. word and integer go
 * through next, so a missing argument is reported the same way everywhere, with the verb in front.
 */
#include "script/args.h"

#include <charconv>

namespace verusora::script {

const Token& Args::next(const char* what) {
    if (!more()) throw syntax_error(verb_ + ": " + what + " missing");
    return tokens_[pos_++];
}

std::string Args::word(const char* what) {
    const Token& t = next(what);
    if (t.quoted) throw syntax_error(verb_ + ": " + what + " must not be quoted");
    return t.text;
}

int64_t Args::integer(const char* what, int64_t min, int64_t max) {
    // The reference points into tokens_ and stays good while this Args lives.
    const Token& t = next(what);
    if (t.quoted) throw syntax_error(verb_ + ": " + what + " must be a number");
    return parse_integer(t.text, (verb_ + ": " + what).c_str(), min, max);
}

void Args::end() const {
    if (more()) throw syntax_error(verb_ + ": unexpected argument " + tokens_[pos_].text);
}

int64_t parse_integer(const std::string& s, const char* what, int64_t min, int64_t max) {
    int64_t v = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [p, ec] = std::from_chars(first, last, v);
    // Requiring p == last refuses "12x"; a number too large for int64_t sets ec and is reported
    // here, not as out of range.
    if (s.empty() || ec != std::errc() || p != last)
        throw syntax_error(std::string(what) + " must be a number, not " + s);
    if (v < min || v > max)
        throw syntax_error(std::string(what) + " " + s + " outside " + std::to_string(min) + ".." +
                           std::to_string(max));
    return v;
}

} // namespace verusora::script
