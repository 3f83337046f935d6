#pragma once
// The game's text files: CP932, one value per line, lines ended by CR LF (a lone LF is taken
// as a line end too; a bare CR stays inside the line).

#include "state/field_ref.h"
#include "state/file_error.h"
#include "state/safe_file.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace verusora {

class TextReader {
  public:
    // Throws file_error when the file cannot be opened.
    explicit TextReader(const std::filesystem::path& file);
    // For tests and tools: reads from bytes already in memory.
    TextReader(std::string bytes, std::string name);

    // The whole next line; past the end of the file an empty string.
    std::string read_string();
    // Skips blanks and line ends, takes the next token (up to a blank, tab or line end, at
    // most 32 characters) as a signed decimal number, then skips the rest of its line.
    // Past the end of the file 0. Throws file_error when the token is not an integer.
    int32_t read_int();
    // Reads one value into the field: string, integer, or byte (the low 8 bits).
    void read_into(FieldRef f);

    // From here on every value must stand on a line of its own ended by CR LF, and the file
    // must not end before the values read (the save file's rule; the tables keep the lenient
    // one). A byte-order mark at the start is refused too.
    void require_whole_lines();
    int line() const { return line_; }
    // An error naming the file and the line.
    file_error error_at(int line, const std::string& why) const;

  private:
    void end_line(int line); // whole-line mode: the line just read must end in CR LF

    std::string bytes_;
    std::string name_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool whole_lines_ = false;
};

class TextWriter {
  public:
    void write_line(std::string_view utf8);
    void write_int(int64_t v);
    void write_from(FieldRef f);
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

} // namespace verusora
