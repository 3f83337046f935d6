#include "shell/drawing.h"

#include "shell/stb_image.h"

#include <algorithm>
#include <vector>

namespace verusora {

bool load_bitmap(const std::filesystem::path& file, Picture& out) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 3);
    if (!data) return false;
    out.resize(w, h);
    for (int i = 0; i < w * h; ++i)
        out.pixels[i] = uint32_t{data[3 * i]} << 16 | uint32_t{data[3 * i + 1]} << 8 | data[3 * i + 2];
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

void stretch_copy(const Picture& src, Rect from, Picture& dst, Rect to) {
    int fw = from.right - from.left, fh = from.bottom - from.top;
    int tw = to.right - to.left, th = to.bottom - to.top;
    if (fw == 0 || fh == 0 || tw == 0 || th == 0 || src.empty() || dst.empty()) return;
    // Copy through a buffer so a picture may be copied onto itself.
    std::vector<uint32_t> out;
    std::vector<std::pair<int, int>> where;
    int x0 = std::min(to.left, to.right), x1 = std::max(to.left, to.right);
    int y0 = std::min(to.top, to.bottom), y1 = std::max(to.top, to.bottom);
    for (int y = std::max(y0, 0); y < std::min(y1, dst.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, dst.width); ++x) {
            int sx = from.left + static_cast<int>((int64_t{x - to.left} * fw) / tw);
            int sy = from.top + static_cast<int>((int64_t{y - to.top} * fh) / th);
            if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
            out.push_back(src.at(sx, sy));
            where.emplace_back(x, y);
        }
    for (std::size_t i = 0; i < out.size(); ++i) dst.set(where[i].first, where[i].second, out[i]);
}

} // namespace verusora
