// Writes the desktop icon, the hero's portrait under a rounded frame, as a hicolor theme
// tree: OUT/NxN/apps/verusora.png for every size desktops ask for. The large sizes are
// smooth reductions of one painting; at 16, 24 and 32 pixels a reduction is a blur, so those
// are placed by hand, pixel by pixel (32 is the 16 doubled).
#include "paint_kit.hpp"
#include "portrait.hpp"

#include <QDir>
#include <QPainterPath>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr int painted_sizes[] = {48, 64, 128, 256};

QImage icon_master() {
    const int size = 256;
    const QImage face =
        media::portrait(media::hero_look(), size, media::pal::deep, media::pal::blue, 81);
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(4, 4, size - 8, size - 8), 36, 36);
    p.setClipPath(frame);
    p.drawImage(0, 0, face);
    p.setClipping(false);
    p.setPen(QPen(media::pal::gold, 8));
    p.drawPath(frame);
    return out;
}

// The same picture: gold frame, night sky with a star, spiky brown hair, the face with its
// eyes and cheeks, the blue coat with its white front.
const std::map<char, QColor>& pixel_colours() {
    static const std::map<char, QColor> colours{
        {'G', media::pal::gold},        {'N', media::pal::deep},  {'M', QColor(0x2c, 0x3c, 0x8c)},
        {'W', media::pal::white},       {'H', media::pal::brown}, {'S', media::pal::skin},
        {'K', media::pal::ink},         {'P', media::pal::pink},  {'m', QColor(0x9c, 0x50, 0x40)},
        {'C', QColor(0x5a, 0x8e, 0xf0)}};
    return colours;
}

const char* const icon16[] = {
    "..GGGGGGGGGGGG..", ".GNNNNWNNNNNNNG.", "GNNNHNNHHNNHNNNG", "GNNHHHHHHHHHHNNG",
    "GNHHHHHHHHHHHHNG", "GNHHSHHSSHHSHHNG", "GNHSSSSSSSSSSHNG", "GNNSSKSSSSKSSNNG",
    "GMMSSKSSSSKSSMMG", "GMMSPSSSSSSPSMMG", "GMMMSSSmmSSSMMMG", "GMMMMSSSSSSMMMMG",
    "GMMCCCCWWCCCCMMG", "GMCCCCCWWCCCCCMG", ".GCCCCCWWCCCCCG.", "..GGGGGGGGGGGG..",
};

const char* const icon24[] = {
    "..GGGGGGGGGGGGGGGGGGGG..", ".GNNNNNNNNNNNNNNNNNNNNG.", "GNNNWNNNNNNNNNNNNNNWNNNG",
    "GNNNNNNHNNNHHNNNHNNNNNNG", "GNNNNNHHHNHHHHNHHHNNNNNG", "GNNNNHHHHHHHHHHHHHHNNNNG",
    "GNNNHHHHHHHHHHHHHHHHNNNG", "GNNNHHHHHHHHHHHHHHHHNNNG", "GNNHHHSHHHSSSHHHSHHHHNNG",
    "GNNHHSSSSSSSSSSSSSSHHNNG", "GNNHSSSSSSSSSSSSSSSSHNNG", "GNNNSSSKKSSSSSSKKSSSNNNG",
    "GNNNSSSKKSSSSSSKKSSSNNNG", "GMMMSSSSSSSSSSSSSSSSMMMG", "GMMMSPPSSSSSSSSSSPPSMMMG",
    "GMMMMSSSSSSmmSSSSSSMMMMG", "GMMMMMSSSSSSSSSSSSMMMMMG", "GMMMMMMMSSSSSSSSMMMMMMMG",
    "GMMMMCCCCCCWWCCCCCCMMMMG", "GMMMCCCCCCCWWCCCCCCCMMMG", "GMMCCCCCCCCWWCCCCCCCCMMG",
    "GMMCCCCCCCCWWCCCCCCCCMMG", ".GMCCCCCCCCWWCCCCCCCCMG.", "..GGGGGGGGGGGGGGGGGGGG..",
};

// Each row one character a pixel, '.' transparent; every pixel drawn `scale` times over.
QImage from_pixels(const char* const* rows, int size, int scale) {
    QImage out(size * scale, size * scale, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        if (static_cast<int>(std::strlen(rows[y])) != size) {
            std::fprintf(stderr, "icon row %d is not %d pixels wide\n", y, size);
            return {};
        }
        for (int x = 0; x < size; ++x) {
            const char c = rows[y][x];
            if (c == '.') continue;
            const QRgb rgb = pixel_colours().at(c).rgb();
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    out.setPixel(x * scale + dx, y * scale + dy, rgb);
        }
    }
    return out;
}

bool write(const QString& root, const QImage& img) {
    const QString dir = QString("%1/%2x%2/apps").arg(root).arg(img.width());
    if (!img.isNull() && QDir().mkpath(dir) && img.save(dir + "/verusora.png", "PNG")) return true;
    std::fprintf(stderr, "cannot write the %dx%d icon\n", img.width(), img.width());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QImage master = icon_master();
    bool ok = write(root, from_pixels(icon16, 16, 1)) && write(root, from_pixels(icon16, 16, 2)) &&
              write(root, from_pixels(icon24, 24, 1));
    for (int s : painted_sizes)
        ok =
            write(root, master.scaled(s, s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) && ok;
    return ok ? 0 : 1;
}
