#include "shell/drawing.h"

#include "shell/stb_image.h"
#include "state/file_error.h"
#include "state/safe_file.h"

#include <algorithm>
#include <vector>

namespace verusora {

bool load_bitmap(const std::filesystem::path& file, Picture& out) {
    std::string bytes;
    try {
        bytes = read_file_bytes(file, max_picture_file_bytes);
    } catch (const file_error&) {
        return false; // a missing, odd or oversized file is ignored like any unreadable picture
    }
    auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, n = 0;
    // The header is checked before anything is decoded: it may claim any size.
    if (!stbi_info_from_memory(raw, len, &w, &h, &n) || w < 1 || h < 1 || w > max_picture_side ||
        h > max_picture_side)
        return false;
    unsigned char* data = stbi_load_from_memory(raw, len, &w, &h, &n, 3);
    if (!data) return false;
    out.resize(w, h);
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i)
        out.pixels[i] =
            uint32_t{data[3 * i]} << 16 | uint32_t{data[3 * i + 1]} << 8 | data[3 * i + 2];
    stbi_image_free(data);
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
    for (int y = t; y < b; ++y)
        for (int x = l; x < rr; ++x) p.pixels[static_cast<std::size_t>(y) * p.width + x] = color;
}

void stretch_copy(const Picture& src_in, Rect from, Picture& dst, Rect to) {
    int fw = from.right - from.left, fh = from.bottom - from.top;
    int tw = to.right - to.left, th = to.bottom - to.top;
    if (fw == 0 || fh == 0 || tw == 0 || th == 0 || src_in.empty() || dst.empty()) return;
    // A picture copied onto itself reads from a copy of its old pixels.
    Picture copy;
    if (&src_in == &dst) copy = src_in;
    const Picture& src = &src_in == &dst ? copy : src_in;
    int x0 = std::max(std::min(to.left, to.right), 0),
        x1 = std::min(std::max(to.left, to.right), dst.width);
    int y0 = std::max(std::min(to.top, to.bottom), 0),
        y1 = std::min(std::max(to.top, to.bottom), dst.height);
    std::vector<int> sx(std::max(x1 - x0, 0));
    for (int x = x0; x < x1; ++x)
        sx[x - x0] = from.left + static_cast<int>((int64_t{x - to.left} * fw) / tw);
    for (int y = y0; y < y1; ++y) {
        int sy = from.top + static_cast<int>((int64_t{y - to.top} * fh) / th);
        if (sy < 0 || sy >= src.height) continue;
        const uint32_t* row = &src.pixels[static_cast<std::size_t>(sy) * src.width];
        uint32_t* out = &dst.pixels[static_cast<std::size_t>(y) * dst.width];
        for (int x = x0; x < x1; ++x) {
            int s = sx[x - x0];
            if (s >= 0 && s < src.width) out[x] = row[s];
        }
    }
}

} // namespace verusora
