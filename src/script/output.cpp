/*
 * Escapes texts character by character so that each stays on one output line; quote_text also
 * escapes quotes and backslashes, which lets a script line carry the original text unchanged.
 */
#include "script/output.h"

namespace verusora::script {

std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string quote_text(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + '"';
}

} // namespace verusora::script
