// The table loader: the first byte picks one of the twelve tables, the rest is its file.
// Whatever it accepts, written back in the same layout, reads again to the same bytes.
#include "round_trip.h"
#include "state/load.h"

using namespace verusora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    auto layouts = table_layouts();
    const TableLayout& layout = layouts[data[0] % layouts.size()];
    fuzz::check_round_trip<Tables>(
        fuzz::bytes_of(data + 1, size - 1), std::string(layout.file),
        [&](Tables& t, TextReader& in) { read_table(t, layout, in); },
        [&](Tables& t) {
            TextWriter out;
            for (int r = 0; r < layout.count; ++r)
                for (const TableField& f : layout.fields) out.write_from(f.at(t, r));
            return out.bytes();
        });
    return 0;
}
