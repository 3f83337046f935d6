/*
 * Reads and writes values as CP932 lines while the program holds them as UTF-8. A TextReader keeps
 * the whole file in memory and moves one position through it, counting lines for its error
 * messages. Calls must follow the order of the values in the file, and require_whole_lines belongs
 * before the first read. A TextWriter only collects bytes, which the caller fetches at the end.
 */
#include "state/text_file.h"

#include "state/file_error.h"
#include "text/cp932.h"

#include <charconv>
#include <cstdio>

namespace verusora {
namespace {

std::string shown(const std::filesystem::path& p) {
    return p.string();
}

bool is_line_end(char c) {
    return c == '\n' || c == '\r';
}

// A token for an error box: control bytes (a NUL would end the box's text) shown as \xNN.
std::string printable_token(std::string_view token) {
    std::string out;
    for (char c : token) {
        // Without the unsigned copy, CP932 bytes from 0x80 up could be negative and pass for
        // control bytes.
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out += c;
        }
    }
    return cp932_to_utf8(out);
}

} // namespace

TextReader::TextReader(const std::filesystem::path& file)
    : bytes_(read_file_bytes(file)), name_(shown(file)) {}

TextReader::TextReader(std::string bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)) {}

file_error TextReader::error_at(int line, const std::string& why) const {
    return file_error(name_ + " の " + std::to_string(line) + " 行目：" + why);
}

void TextReader::require_whole_lines() {
    whole_lines_ = true;
    if (pos_ == 0 && bytes_.starts_with("\xEF\xBB\xBF"))
        throw error_at(line_, "先頭に BOM があります（CP932 のファイルではありません）");
}

// Runs after pos_ has moved past the line, so the two bytes before pos_ must be CR LF; a last line
// with no line end fails too.
void TextReader::end_line(int line) {
    if (pos_ == 0 || bytes_[pos_ - 1] != '\n' || pos_ < 2 || bytes_[pos_ - 2] != '\r')
        throw error_at(line, "行末が CR LF ではありません");
}

std::string TextReader::read_string() {
    if (pos_ >= bytes_.size()) {
        if (whole_lines_) throw error_at(line_, "ファイルが途中で終わっています");
        return {};
    }
    std::size_t end = bytes_.find('\n', pos_);
    std::size_t next = end == std::string::npos ? bytes_.size() : end + 1;
    if (end == std::string::npos) end = bytes_.size();
    std::size_t stop = end;
    // The CR is dropped only when an LF follows: "abc\r" at the very end of the file keeps its CR.
    if (stop > pos_ && bytes_[stop - 1] == '\r' && end < bytes_.size()) --stop;
    std::string line = cp932_to_utf8(std::string_view(bytes_).substr(pos_, stop - pos_));
    pos_ = next;
    if (whole_lines_) end_line(line_);
    ++line_;
    return line;
}

int32_t TextReader::read_int() {
    // In whole-line mode the number must be on its own line: no skipping to the next one.
    while (pos_ < bytes_.size() && static_cast<unsigned char>(bytes_[pos_]) <= ' ' &&
           !(whole_lines_ && is_line_end(bytes_[pos_]))) {
        if (bytes_[pos_] == '\n') ++line_;
        ++pos_;
    }
    if (pos_ >= bytes_.size()) {
        if (whole_lines_) throw error_at(line_, "ファイルが途中で終わっています");
        return 0;
    }
    std::size_t start = pos_;
    while (pos_ < bytes_.size() && pos_ - start < 32 && bytes_[pos_] != ' ' &&
           bytes_[pos_] != '\t' && !is_line_end(bytes_[pos_]))
        ++pos_;
    std::string_view token = std::string_view(bytes_).substr(start, pos_ - start);
    // Kept because line_ moves on before the token is checked, and the error must name the token's
    // own line.
    int line = line_;
    // The rest of the line is skipped.
    while (pos_ < bytes_.size() && bytes_[pos_] != '\n') ++pos_;
    if (pos_ < bytes_.size()) ++pos_;
    if (whole_lines_) end_line(line);
    if (pos_ <= bytes_.size() && bytes_[pos_ - 1] == '\n') ++line_;
    std::string_view digits = token;
    bool negative = !digits.empty() && digits[0] == '-';
    // The sign is taken off by hand because from_chars does not accept "+". The first character
    // left must be a digit, so "--5" is refused.
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    bool all_digits = !digits.empty() && (digits[0] >= '0' && digits[0] <= '9');
    // Working in 64 bits lets -2147483648 be negated and range-checked without overflow. The end
    // test refuses tokens such as "12a".
    int64_t value = negative ? -magnitude : magnitude;
    if (!all_digits || ec != std::errc() || end != digits.data() + digits.size() ||
        value < INT32_MIN || value > INT32_MAX)
        throw error_at(line, "「" + printable_token(token) + "」は整数ではありません");
    return static_cast<int32_t>(value);
}

// A byte field keeps the low eight bits: 300 is stored as 44, -1 as 255.
void TextReader::read_into(FieldRef f) {
    if (auto* s = std::get_if<std::string*>(&f))
        **s = read_string();
    else if (auto* i = std::get_if<int32_t*>(&f))
        **i = read_int();
    else
        *std::get<uint8_t*>(f) = static_cast<uint8_t>(read_int() & 0xFF);
}

// The text must hold no LF, or read_string would see two values.
void TextWriter::write_line(std::string_view utf8) {
    bytes_ += utf8_to_cp932(utf8);
    bytes_ += "\r\n";
}

void TextWriter::write_int(int64_t v) {
    bytes_ += std::to_string(v);
    bytes_ += "\r\n";
}

void TextWriter::write_from(FieldRef f) {
    if (auto* s = std::get_if<std::string*>(&f))
        write_line(**s);
    else if (auto* i = std::get_if<int32_t*>(&f))
        write_int(**i);
    else
        write_int(*std::get<uint8_t*>(f));
}

} // namespace verusora
