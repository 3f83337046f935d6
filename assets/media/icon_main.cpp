// Writes the desktop icon, the hero's portrait under a rounded frame, as a hicolor theme
// tree: OUT/NxN/apps/verusora.png for every size desktops ask for.
#include "paint_kit.hpp"
#include "portrait.hpp"

#include <QDir>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int sizes[] = {16, 24, 32, 48, 64, 128, 256};

// Painted once large, so the small sizes are smooth reductions of the same picture.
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QImage master = icon_master();
    int failures = 0;
    for (int s : sizes) {
        const QString dir = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(s);
        const QImage img = master.scaled(s, s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!QDir().mkpath(dir) || !img.save(dir + "/verusora.png", "PNG")) {
            std::fprintf(stderr, "cannot write the %dx%d icon\n", s, s);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
