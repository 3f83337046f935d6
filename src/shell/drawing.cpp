#include "shell/drawing.h"

#include "shell/stb_image.h"
#include "state/file_error.h"
#include "state/safe_file.h"

#include <algorithm>
#include <vector>

namespace verusora {

namespace {

// A picture file's bytes and its size, when it is one worth decoding.
bool read_bitmap_file(const std::filesystem::path& file, std::string& bytes, int& w, int& h) {
    try {
        bytes = read_file_bytes(file, max_picture_file_bytes);
    } catch (const file_error&) {
        return false; // a missing, odd or oversized file is ignored like any unreadable picture
    }
    auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    int n = 0;
    // The header is checked before anything is decoded: it may claim any size.
    return stbi_info_from_memory(raw, static_cast<int>(bytes.size()), &w, &h, &n) && w >= 1 &&
           h >= 1 && w <= max_picture_side && h <= max_picture_side;
}

} // namespace

bool load_bitmap(const std::filesystem::path& file, Picture& out) {
    std::string bytes;
    int w = 0, h = 0, n = 0;
    if (!read_bitmap_file(file, bytes, w, h)) return false;
    auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    int len = static_cast<int>(bytes.size());
    unsigned char* data = stbi_load_from_memory(raw, len, &w, &h, &n, 3);
    if (!data) return false;
    out.resize(w, h);
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i)
        out.pixels[i] =
            uint32_t{data[3 * i]} << 16 | uint32_t{data[3 * i + 1]} << 8 | data[3 * i + 2];
    stbi_image_free(data);
    return true;
}

bool load_picture_later(Game& g, Control& c, const std::string& file, LaterLoads& loads) {
    auto it = loads.files.find(file);
    if (it == loads.files.end()) {
        LaterLoads::File f;
        const std::filesystem::path path = g.cg_path(file);
        std::string bytes;
        if (read_bitmap_file(path, bytes, f.width, f.height)) {
            f.pixels = std::make_shared<PendingPixels>();
            f.pixels->decode = [path] {
                Picture p;
                load_bitmap(path, p);
                return std::move(p.pixels);
            };
        }
        it = loads.files.emplace(file, std::move(f)).first;
    }
    const LaterLoads::File& f = it->second;
    if (!f.pixels) return false;
    auto p = c.edit_picture();
    p->width = f.width;
    p->height = f.height;
    p->pixels.clear();
    p->pending = f.pixels;
    return true;
}

bool load_picture(Game& g, Control& c, const std::string& file) {
    if (!load_bitmap(g.cg_path(file), c.picture)) return false;
    c.touch();
    return true;
}

void fill_rect(Picture& p, Rect r, uint32_t color) {
    int l = std::max(r.left, 0), t = std::max(r.top, 0);
    int rr = std::min(r.right, p.width), b = std::min(r.bottom, p.height);
    if (l >= rr) return;
    // One fill a row: a pixel store may not re-read the picture's width.
    const std::size_t width = static_cast<std::size_t>(p.width);
    uint32_t* pixels = p.data();
    for (int y = t; y < b; ++y) std::fill_n(pixels + y * width + l, rr - l, color);
}

namespace {

// Which source column each destination column x0.. of a stretched copy reads, and how a row
// may be copied: only the columns c0..c1 read inside the source.
struct Columns {
    std::vector<int> source;
    int c0 = 0, c1 = 0;
    bool straight = true; // they read one run of the source, one to one
    bool inside = true;   // every one of them reads inside
};

Columns map_columns(Rect from, Rect to, int x0, int x1, int src_w) {
    const int fw = from.right - from.left, tw = to.right - to.left;
    Columns m;
    m.source.resize(std::max(x1 - x0, 0));
    for (int x = x0; x < x1; ++x)
        m.source[x - x0] = from.left + static_cast<int>((int64_t{x - to.left} * fw) / tw);
    const std::vector<int>& sx = m.source;
    int c0 = 0, c1 = x1 - x0;
    while (c0 < c1 && (sx[c0] < 0 || sx[c0] >= src_w)) ++c0;
    while (c1 > c0 && (sx[c1 - 1] < 0 || sx[c1 - 1] >= src_w)) --c1;
    for (int c = c0; c < c1; ++c) {
        m.straight = m.straight && sx[c] == sx[c0] + (c - c0);
        m.inside = m.inside && sx[c] >= 0 && sx[c] < src_w;
    }
    m.c0 = c0;
    m.c1 = c1;
    return m;
}

// One row; with no scaling, one straight copy. Locals only: a pixel store may not re-read a
// column or a width.
void copy_row(const uint32_t* row, uint32_t* out, const Columns& m, int src_w) {
    const int* cols = m.source.data();
    const int c0 = m.c0, c1 = m.c1;
    if (m.straight) {
        std::copy_n(row + cols[c0], c1 - c0, out + c0);
    } else if (m.inside) {
        for (int c = c0; c < c1; ++c) out[c] = row[cols[c]];
    } else {
        for (int c = c0; c < c1; ++c)
            if (cols[c] >= 0 && cols[c] < src_w) out[c] = row[cols[c]];
    }
}

} // namespace

void stretch_copy(const Picture& src_in, Rect from, Picture& dst, Rect to) {
    int fw = from.right - from.left, fh = from.bottom - from.top;
    int tw = to.right - to.left, th = to.bottom - to.top;
    if (fw == 0 || fh == 0 || tw == 0 || th == 0 || src_in.empty() || dst.empty()) return;
    // A picture copied onto itself reads from a copy of its old pixels.
    Picture copy;
    if (&src_in == &dst) src_in.data(), copy = src_in;
    const Picture& src = &src_in == &dst ? copy : src_in;
    int x0 = std::max(std::min(to.left, to.right), 0),
        x1 = std::min(std::max(to.left, to.right), dst.width);
    int y0 = std::max(std::min(to.top, to.bottom), 0),
        y1 = std::min(std::max(to.top, to.bottom), dst.height);
    // Locals only inside the loops: a pixel store may not re-read a width.
    const int src_w = src.width, src_h = src.height;
    const std::size_t dst_w = static_cast<std::size_t>(dst.width);
    const Columns columns = map_columns(from, to, x0, x1, src_w);
    const int c0 = columns.c0, c1 = columns.c1;
    if (c0 >= c1) return; // no column of the target reads inside the source
    const uint32_t* src_pixels = src.data();
    uint32_t* dst_pixels = dst.data();
    const uint32_t* last_row = nullptr; // an enlarged row repeats the one above it
    const uint32_t* last_out = nullptr;
    for (int y = y0; y < y1; ++y) {
        int sy = from.top + static_cast<int>((int64_t{y - to.top} * fh) / th);
        if (sy < 0 || sy >= src_h) continue;
        const uint32_t* row = src_pixels + static_cast<std::size_t>(sy) * src_w;
        uint32_t* out = dst_pixels + y * dst_w + x0;
        if (row == last_row)
            std::copy_n(last_out + c0, c1 - c0, out + c0);
        else
            copy_row(row, out, columns, src_w);
        last_row = row;
        last_out = out;
    }
}

} // namespace verusora
