// The world map: a small island floating in a sea of stars, with a landmark for every
// place the hero can go (the town, the hill of stardust, the wiggly cellar, the little snake
// mountain, the old mine, the cat café, the tower of all beings, the star seller and the moon).
#include "beasts.hpp"
#include "picture_set.hpp"
#include "scenery.hpp"

#include <cmath>

namespace media {

namespace {

QPainterPath island() {
    QPolygonF pts;
    Rng rng(42);
    for (int i = 0; i < 48; ++i) {
        const double a = i * 2 * M_PI / 48;
        const double r =
            1.0 + 0.06 * std::sin(a * 3 + 1) + 0.04 * std::sin(a * 7) + rng.unit() * 0.03;
        pts << QPointF(100 + 88 * r * std::cos(a), 108 + 74 * r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(pts);
    path.closeSubpath();
    return path;
}

void path_dots(QPainter& p, QPointF a, QPointF b) {
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    for (double s = 0; s < len; s += 4) {
        const double t = s / len;
        const double bend = 6 * std::sin(t * M_PI);
        const QPointF q(a.x() + (b.x() - a.x()) * t + bend * 0.3,
                        a.y() + (b.y() - a.y()) * t + bend);
        p.fillRect(QRectF(q.x() - 1, q.y() - 1, 2, 2), pal::tan);
    }
}

QImage world_map() {
    QImage img = canvas(200, 200);
    QPainter p(&img);
    crisp(p);
    p.setPen(Qt::NoPen);
    sky(p, QRect(0, 0, 200, 200), pal::night, pal::deep, 4);
    stars(p, QRect(0, 0, 200, 200), 77, 90);

    // Moon (月) in the top left, with its own little path of stars.
    moon(p, 22, 20, 12);
    for (int i = 0; i < 5; ++i) twinkle(p, 34 + i * 6, 30 + i * 5, 1, pal::yellow);

    // The island with its cliff seen from above and its edge lit.
    const QPainterPath land = island();
    p.fillPath(land.translated(0, 9), pal::brown);
    p.fillPath(land.translated(0, 5), shadow(pal::tan));
    shade(p, land, pal::green);
    Rng rng(5);
    for (int i = 0; i < 260; ++i) {
        const QPointF q(20 + rng.below(160), 40 + rng.below(140));
        if (land.contains(q)) dot(p, q.x(), q.y(), rng.below(2) ? pal::leaf : pal::moss);
    }
    // A lake and the river that leaves the island as a waterfall of stars.
    shade(p, ellipse(112, 112, 30, 18), pal::blue);
    for (int i = 0; i < 14; ++i) p.fillRect(QRectF(136 + i * 3, 120 + i * 2.6, 4, 4), pal::sky);
    flat(p, rect(178, 156, 3, 30), pal::sky, false);

    const QPointF town(48, 142), hill(44, 78), cellar(96, 158), snake(150, 150), mine(156, 96),
        cafe(100, 92), towr(104, 50), seller(172, 22);
    for (auto [a, b] : {std::pair{town, hill},
                        {town, cellar},
                        {cellar, snake},
                        {snake, mine},
                        {town, cafe},
                        {cafe, towr},
                        {mine, towr}})
        path_dots(p, a, b);

    // 星くずの丘: a round hill sprinkled with stardust.
    shade(p, ellipse(30, 64, 30, 22), pal::leaf);
    for (int i = 0; i < 6; ++i) twinkle(p, 34 + i * 4, 66 + (i % 3) * 4, 1, pal::yellow);
    // The town: three houses and the hero's home.
    house(p, 28, 150, 12, 10, pal::white, pal::red, true);
    house(p, 44, 146, 12, 10, pal::tan, pal::blue, true);
    house(p, 58, 152, 12, 10, pal::white, pal::green, true);
    tree(p, 24, 162, 10, pal::moss);
    // ﾆｮﾛﾆｮﾛ地下室: a cellar hatch with a wiggly worm peeking out.
    shade(p, rect(88, 156, 18, 10), pal::brown);
    flat(p, rect(90, 158, 14, 6), pal::ink);
    for (int i = 0; i < 6; ++i)
        shade(p, circle(93 + i * 2, 156 - 3 * std::sin(i * 1.2), 2), pal::pink, false);
    // コヘビ山: a mountain with a snake coiled round it.
    shade(p, poly({{134, 164}, {150, 132}, {166, 164}}), pal::steel);
    flat(p, poly({{146, 140}, {150, 132}, {154, 140}}), pal::white);
    for (int i = 0; i < 10; ++i) dot(p, 140 + i * 2, 158 - (i % 4) * 3 - i, pal::leaf);
    // ボンベイ廃坑: a mine mouth with rails.
    shade(p, poly({{144, 104}, {144, 92}, {156, 84}, {168, 92}, {168, 104}}), pal::brown);
    flat(p, ellipse(150, 94, 12, 12).intersected(rect(150, 94, 12, 10)), pal::ink);
    line(p, 152, 104, 148, 114, pal::steel);
    line(p, 160, 104, 164, 114, pal::steel);
    // 猫の喫茶店: a café with cat ears on its roof.
    house(p, 92, 100, 18, 12, pal::pink, pal::wine, true);
    flat(p, poly({{92, 85}, {94, 80}, {97, 85}}), pal::wine);
    flat(p, poly({{105, 85}, {108, 80}, {110, 85}}), pal::wine);
    draw_cat(p, 116, 101, 8, pal::orange);
    // あらゆる者の塔: the tall tower reaching the stars.
    tower(p, 104, 62, 16, 40, pal::lilac, pal::violet);
    glow(p, 104, 4, 4, pal::yellow, 2);
    // 地球塔地下: a dark stair beside the tower's foot.
    flat(p, ellipse(118, 56, 10, 6), pal::ink);
    // 星売り: a little tent on a cloud.
    for (int i = 0; i < 4; ++i) shade(p, circle(164 + i * 6, 30, 5), pal::white, false);
    shade(p, poly({{164, 28}, {172, 14}, {180, 28}}), pal::rose);
    shade(p, star(172, 10, 3, 1.3), pal::yellow, false);
    return img;
}

} // namespace

void add_map_picture(PictureSet& set) {
    set.push_back({"map", 200, 200, world_map});
}

} // namespace media
