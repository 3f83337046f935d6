#pragma once
// Reading a command's arguments one by one; every mistake is a syntax_error naming what was
// wanted.

#include "script/lexer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verusora::script {

class Args {
  public:
    Args(std::vector<Token> tokens, std::string verb)
        : tokens_(std::move(tokens)), verb_(std::move(verb)) {}

    const std::string& verb() const { return verb_; }
    bool more() const { return pos_ < tokens_.size(); }
    // The next argument must exist; `what` names it in the error.
    const Token& next(const char* what);
    // An unquoted word.
    std::string word(const char* what);
    // Quoted or not, taken as text.
    std::string text(const char* what) { return next(what).text; }
    int64_t integer(const char* what, int64_t min, int64_t max);
    // Gives the last argument taken back.
    void unread() {
        if (pos_ > 0) --pos_;
    }
    // No argument may follow.
    void end() const;

  private:
    std::vector<Token> tokens_;
    std::string verb_;
    std::size_t pos_ = 0;
};

// A whole decimal integer within min..max, or a syntax_error.
int64_t parse_integer(const std::string& s, const char* what, int64_t min, int64_t max);

} // namespace verusora::script
