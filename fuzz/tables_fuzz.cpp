// The table loader: the first byte picks one of the twelve tables, the rest is its file.
// Whatever it accepts, written back in the same layout, reads again to the same bytes.
#include "fuzz_target.h"
#include "state/file_error.h"
#include "state/load.h"

using namespace verusora;

namespace {

std::string table_bytes(Tables& t, const TableLayout& layout) {
    TextWriter out;
    for (int r = 0; r < layout.count; ++r)
        for (const TableField& f : layout.fields) out.write_from(f.at(t, r));
    return out.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    auto layouts = table_layouts();
    const TableLayout& layout = layouts[data[0] % layouts.size()];
    Tables loaded;
    try {
        TextReader in(fuzz::bytes_of(data + 1, size - 1), std::string(layout.file));
        read_table(loaded, layout, in);
    } catch (const file_error&) {
        return 0;
    }
    std::string written = table_bytes(loaded, layout);
    Tables again;
    try {
        TextReader in(written, std::string(layout.file));
        read_table(again, layout, in);
    } catch (const file_error&) {
        fuzz::finding("a table written back does not load");
    }
    if (table_bytes(again, layout) != written) fuzz::finding("a table changed on its way back");
    return 0;
}
