/*
 * Escapes text either as a changed copy of one string or, with EscapedOutput, as a filter between
 * a stream and its buffer. The filter sets up no put area, so the characters arrive one by one in
 * overflow, which passes them to the old buffer or spells them out. The stream must outlive it, as
 * the destructor gives the buffer back.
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

// split_line reads the result back as the same text, which recorded `type` lines depend on.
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

EscapedOutput::EscapedOutput(std::ostream& stream) : stream_(stream), inner_(stream.rdbuf(this)) {}

EscapedOutput::~EscapedOutput() {
    if (after_c2_) inner_->sputc(static_cast<char>(0xc2));
    sync();
    stream_.rdbuf(inner_);
}

void EscapedOutput::put_escaped(unsigned char c) {
    static constexpr char hex[] = "0123456789abcdef";
    const char text[] = {'\\', 'x', hex[c >> 4], hex[c & 15]};
    inner_->sputn(text, sizeof text);
}

EscapedOutput::int_type EscapedOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const auto byte = static_cast<unsigned char>(traits_type::to_char_type(c));
    // The bytes c2 9b come out as `\xc2\x9b`, while c2 a9 passes unchanged.
    if (after_c2_) {
        after_c2_ = false;
        if (byte >= 0x80 && byte <= 0x9f) {
            put_escaped(0xc2);
            put_escaped(byte);
            return c;
        }
        inner_->sputc(static_cast<char>(0xc2));
    }
    if (byte == 0xc2)
        after_c2_ = true;
    else if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7f)
        put_escaped(byte);
    else
        inner_->sputc(static_cast<char>(byte));
    return c;
}

int EscapedOutput::sync() {
    return inner_->pubsync();
}

} // namespace verusora::script
