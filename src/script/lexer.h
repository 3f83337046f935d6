#pragma once
// Splitting one script line into its arguments: blanks separate them, "..." is one argument
// with the escapes \r \n \" \\, and # outside quotes starts a comment.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace verusora::script {

struct Token {
    std::string text;
    bool quoted = false;
};

// A line the driver cannot understand; the script is rejected before anything runs.
struct syntax_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<Token> split_line(std::string_view line);

} // namespace verusora::script
