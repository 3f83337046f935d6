#include "state/text_file.h"

#include "state/file_error.h"
#include "text/cp932.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace verusora {
namespace {

std::string shown(const std::filesystem::path& p) {
    return p.string();
}

bool is_line_end(char c) {
    return c == '\n' || c == '\r';
}

} // namespace

std::string read_file_bytes(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f)
        throw file_error("ファイルを開けません：" + shown(file) + "（" + std::strerror(errno) +
                         "）");
    std::string bytes;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) throw file_error("ファイルを読めません：" + shown(file));
    return bytes;
}

TextReader::TextReader(const std::filesystem::path& file)
    : bytes_(read_file_bytes(file)), name_(shown(file)) {}

TextReader::TextReader(std::string bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)) {}

std::string TextReader::read_string() {
    if (pos_ >= bytes_.size()) return {};
    std::size_t end = bytes_.find('\n', pos_);
    std::size_t next = end == std::string::npos ? bytes_.size() : end + 1;
    if (end == std::string::npos) end = bytes_.size();
    std::size_t stop = end;
    if (stop > pos_ && bytes_[stop - 1] == '\r' && end < bytes_.size()) --stop;
    std::string line = cp932_to_utf8(std::string_view(bytes_).substr(pos_, stop - pos_));
    pos_ = next;
    ++line_;
    return line;
}

int32_t TextReader::read_int() {
    while (pos_ < bytes_.size() && static_cast<unsigned char>(bytes_[pos_]) <= ' ') {
        if (bytes_[pos_] == '\n') ++line_;
        ++pos_;
    }
    if (pos_ >= bytes_.size()) return 0;
    std::size_t start = pos_;
    while (pos_ < bytes_.size() && pos_ - start < 32 && bytes_[pos_] != ' ' &&
           bytes_[pos_] != '\t' && !is_line_end(bytes_[pos_]))
        ++pos_;
    std::string_view token = std::string_view(bytes_).substr(start, pos_ - start);
    int line = line_;
    // The rest of the line is skipped.
    while (pos_ < bytes_.size() && bytes_[pos_] != '\n') ++pos_;
    if (pos_ < bytes_.size()) {
        ++pos_;
        ++line_;
    }
    std::string_view digits = token;
    bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    bool all_digits = !digits.empty() && (digits[0] >= '0' && digits[0] <= '9');
    int64_t value = negative ? -magnitude : magnitude;
    if (!all_digits || ec != std::errc() || end != digits.data() + digits.size() ||
        value < INT32_MIN || value > INT32_MAX)
        throw file_error(name_ + " の " + std::to_string(line) + " 行目：「" +
                         cp932_to_utf8(token) + "」は整数ではありません");
    return static_cast<int32_t>(value);
}

void TextReader::read_into(FieldRef f) {
    if (auto* s = std::get_if<std::string*>(&f))
        **s = read_string();
    else if (auto* i = std::get_if<int32_t*>(&f))
        **i = read_int();
    else
        *std::get<uint8_t*>(f) = static_cast<uint8_t>(read_int() & 0xFF);
}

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

void write_file_atomically(const std::filesystem::path& file, const std::string& bytes,
                           const std::function<void()>& before_commit) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    auto fail = [&](const std::string& what) {
        std::string reason = std::strerror(errno);
        ::unlink(tmp.c_str());
        throw file_error(what + shown(file) + "（" + reason + "）");
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("ファイルを作成できません：");
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            fail("ファイルに書き込めません：");
        }
        done += static_cast<std::size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced) fail("ファイルに書き込めません：");
    if (before_commit) {
        try {
            before_commit();
        } catch (...) {
            ::unlink(tmp.c_str());
            throw;
        }
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) fail("ファイルを保存できません：");
}

} // namespace verusora
