// Builds the game folder's dat/ text files from the readable UTF-8 sources of assets/text,
// checking their format, and writes the shipped new-game record to NEW_GAME_FILE. The record
// goes into DAT_DIR/10.wav only when that holds no save yet: in a portable game folder it is
// the player's save, and no rebuild may replace it.
//
//   dat_build SOURCE_DIR DAT_DIR NEW_GAME_FILE

#include "state/random.h"
#include "state/save_file.h"
#include "state/tables.h"
#include "state/text_file.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace verusora;

namespace {

// Turns readable sources into the text of the game's data files, checking a source in full before
// its target is written. layouts() gives main() the list of files; open.txt and end.txt go through
// build_lines(), the others through build_records(), which leans on trim(), split_fields() and
// parses_as_int(). A source that breaks the format throws source_error, which main() prints before
// it returns 1; targets written earlier in the loop stay written. The new-game record is made
// last, after the tables.
struct Layout {
    std::string source;
    std::string target;
    int count;
    // Its size is also the number of fields build_records() demands on a data line; build_lines()
    // is given only the count.
    std::vector<bool> is_int; // one entry per field
};

// Derives from std::runtime_error so that main()'s one handler reports it together with the
// standard library's own exceptions.
struct source_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Binary mode leaves line ends as the file has them, so the '\r' is taken off here and both kinds
// of line ending give the same strings. A newline at the very end adds no empty last line.
std::vector<std::string> read_lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw source_error(file.string() + ": cannot open");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// Splits at unescaped bars, trims each field, then resolves the escapes.
std::vector<std::string> split_fields(const std::string& line, const std::string& where) {
    // Starts with one empty field, so that a line without bars is one field and a closing bar
    // gives an empty last one: "a|" becomes "a" and "".
    std::vector<std::string> raw(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // An escape pair is copied whole, so the bar in "\|" does not split. It is resolved only
        // after the trim, or the space written as "\s" would be lost at a field's edge.
        if (line[i] == '\\' && i + 1 < line.size()) {
            raw.back() += line[i];
            raw.back() += line[++i];
        } else if (line[i] == '|') {
            raw.emplace_back();
        } else {
            raw.back() += line[i];
        }
    }
    std::vector<std::string> fields;
    for (const std::string& r : raw) {
        std::string t = trim(r), out;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] != '\\') {
                out += t[i];
                continue;
            }
            if (++i >= t.size()) throw source_error(where + ": a backslash ends the field");
            switch (t[i]) {
            case '|':
                out += '|';
                break;
            case '\\':
                out += '\\';
                break;
            case 'r':
                out += '\r';
                break;
            case 's':
                out += ' ';
                break;
            default:
                throw source_error(where + ": unknown escape \\" + std::string(1, t[i]));
            }
        }
        fields.push_back(out);
    }
    return fields;
}

// from_chars accepts no leading blank or plus sign and fails outside 32 bits. Comparing end with
// the end of the text refuses "12x", which would otherwise pass as 12.
bool parses_as_int(const std::string& s) {
    int32_t v;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

std::string build_records(const fs::path& file, const Layout& layout) {
    std::vector<std::vector<std::string>> records(layout.count);
    std::vector<bool> given(layout.count, false);
    // The record the coming data line fills. With a count of 5, a data line, "@3" and another data
    // line fill records 0 and 3.
    int next = 0;
    std::vector<std::string> lines = read_lines(file);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string where = file.string() + ":" + std::to_string(n + 1);
        std::string line = trim(lines[n]);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '@') {
            std::string num = line.substr(1);
            if (!parses_as_int(num)) throw source_error(where + ": bad record number");
            int r = std::stoi(num);
            // Since next never goes down, no record is filled twice. It starts at 0, so negative
            // numbers fail here too. A number past the table is refused only when a data line
            // follows it.
            if (r < next) throw source_error(where + ": record " + num + " goes backwards");
            next = r;
            continue;
        }
        if (next >= layout.count)
            throw source_error(where + ": record " + std::to_string(next) + " past the table's " +
                               std::to_string(layout.count));
        std::vector<std::string> fields = split_fields(line, where);
        if (fields.size() != layout.is_int.size())
            throw source_error(where + ": " + std::to_string(fields.size()) + " fields, expected " +
                               std::to_string(layout.is_int.size()));
        for (std::size_t f = 0; f < fields.size(); ++f)
            if (layout.is_int[f] && !parses_as_int(fields[f]))
                throw source_error(where + ": field " + std::to_string(f + 1) +
                                   " is not an integer: " + fields[f]);
        records[next] = fields;
        given[next] = true;
        ++next;
    }
    TextWriter out;
    for (int r = 0; r < layout.count; ++r)
        for (std::size_t f = 0; f < layout.is_int.size(); ++f) {
            // Records that were skipped still get their lines, 0 or empty text by field, so that
            // later records keep their place in the file.
            if (!given[r])
                layout.is_int[f] ? out.write_int(0) : out.write_line("");
            else if (layout.is_int[f])
                out.write_int(std::stoll(records[r][f]));
            else
                out.write_line(records[r][f]);
        }
    return out.bytes();
}

// Here blank lines count and nothing is trimmed or unescaped. A short source is filled up with
// empty lines to exactly count.
std::string build_lines(const fs::path& file, int count) {
    std::vector<std::string> lines = read_lines(file);
    if (static_cast<int>(lines.size()) > count)
        throw source_error(file.string() + ": more than " + std::to_string(count) + " lines");
    TextWriter out;
    for (int i = 0; i < count; ++i)
        out.write_line(i < static_cast<int>(lines.size()) ? lines[i] : "");
    return out.bytes();
}

std::vector<Layout> layouts() {
    std::vector<Layout> all;
    for (const TableLayout& layout : table_layouts()) {
        std::string file(layout.file);
        // The source's name is the target's up to its first dot, with ".txt" added.
        std::string source = file.substr(0, file.find('.')) + ".txt";
        std::vector<bool> ints;
        for (const TableField& f : layout.fields) ints.push_back(f.is_int);
        all.push_back({source, file, layout.count, ints});
    }
    all.push_back({"story0.txt", "story0.dat", 256, {true, false}});
    return all;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: dat_build SOURCE_DIR DAT_DIR NEW_GAME_FILE\n";
        return 2;
    }
    fs::path src = argv[1], dat = argv[2], new_game = argv[3];
    try {
        fs::create_directories(dat);
        for (const Layout& l : layouts()) {
            bool line_file = l.source == "open.txt" || l.source == "end.txt";
            std::string bytes =
                line_file ? build_lines(src / l.source, l.count) : build_records(src / l.source, l);
            write_file_atomically(dat / l.target, bytes);
        }
        GameState s;
        // The fixed seed keeps the random draws from differing between builds.
        Random random(1);
        new_game_record(s, random);
        const std::string record = save_record_bytes(s);
        fs::create_directories(new_game.parent_path());
        write_file_atomically(new_game, record);
        if (!fs::exists(dat / "10.wav")) write_file_atomically(dat / "10.wav", record);
    } catch (const std::exception& e) {
        std::cerr << "dat_build: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
