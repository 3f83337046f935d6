/*
 * Provides the data the state tests start from: a scratch folder, tables filled with predictable
 * values, and those tables written as dat files. Filling and writing both walk table_layouts(), so
 * they cover the same tables and fields.
 */
#include "fixture.h"

#include "state/text_file.h"

#include <cstdlib>
#include <string>

namespace verusora::test {

TempDir::TempDir() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string.
    std::string templ = (std::filesystem::temp_directory_path() / "verusora-XXXXXX").string();
    path_ = ::mkdtemp(templ.data());
    std::filesystem::create_directories(path_ / "dat");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ec);
}

void write_tables(Tables& t, const std::filesystem::path& dir) {
    for (const TableLayout& layout : table_layouts()) {
        TextWriter out;
        for (int r = 0; r < layout.count; ++r)
            for (const TableField& f : layout.fields) out.write_from(f.at(t, r));
        write_file_atomically(dir / layout.file, out.bytes());
    }
}

Tables sample_tables() {
    Tables t;
    for (const TableLayout& layout : table_layouts())
        for (int r = 0; r < layout.count; ++r)
            for (std::size_t k = 0; k < layout.fields.size(); ++k) {
                // The value tells where it belongs: field 3 of record 512 holds 5123 if it is an
                // integer, and field 2 of the same record in technique_level_table reads
                // "technique_level_table 512 2" as a string.
                FieldRef f = layout.fields[k].at(t, r);
                if (auto* s = std::get_if<std::string*>(&f))
                    **s = std::string(layout.name) + " " + std::to_string(r) + " " +
                          std::to_string(k);
                else
                    *std::get<int32_t*>(f) = r * 10 + static_cast<int>(k);
            }
    return t;
}

std::string file_text(const std::filesystem::path& file) {
    return read_file_bytes(file);
}

} // namespace verusora::test
