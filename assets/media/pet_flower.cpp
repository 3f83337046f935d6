// The pet ヂャウ in its three moods (jau, jau2, jau3) and the home's flower in seven stages
// of growth (hana1..hana7); the last stage is the glove flower that also blooms in battle.
#include "beasts.hpp"
#include "picture_set.hpp"
#include "scenery.hpp"

#include <cmath>

namespace media {

namespace {

// mood picks the colours and the scenery and is passed on to draw_jau(). It indexes tables of
// three entries, so it must be 0, 1 or 2.
QImage pet(int mood) {
    QImage img = canvas(140, 140);
    QPainter p(&img);
    crisp(p);
    p.setPen(Qt::NoPen);
    const QColor tops[] = {QColor(0x50, 0x58, 0x78), pal::sky, pal::pink};
    const QColor bottoms[] = {QColor(0x30, 0x30, 0x48), pal::ice, pal::yellow};
    sky(p, QRect(0, 0, 140, 140), tops[mood], bottoms[mood], 5);
    if (mood == 0) {
        // Each streak falls 8 px while drifting 3 px to the left. Wrapped multiples scatter the
        // starting points over 140 x 100 px: i = 4 runs from (8, 12) to (5, 20).
        for (int i = 0; i < 40; ++i)
            line(p, (i * 37) % 140, (i * 53) % 100, (i * 37) % 140 - 3, (i * 53) % 100 + 8,
                 pal::grey);
    } else {
        stars(p, QRect(0, 0, 140, 90), 30 + mood, 18 + mood * 10);
    }
    shade(p, ellipse(-20, 112, 180, 60), mood == 0 ? pal::moss : pal::green);
    p.save();
    p.translate(70, 136);
    p.scale(1.9, 1.9);
    p.translate(-32, -60);
    draw_jau(p, mood, pal::orange);
    p.restore();
    if (mood == 2) {
        // Six diamonds 22 px apart, every second one 10 px lower. The literals such as 12.0 make
        // the sums double; plain int sums of i would be a narrowing error inside these braces.
        for (int i = 0; i < 6; ++i)
            shade(p,
                  poly({{12.0 + i * 22, 20.0 + (i % 2) * 10},
                        {16.0 + i * 22, 16.0 + (i % 2) * 10},
                        {20.0 + i * 22, 20.0 + (i % 2) * 10},
                        {16.0 + i * 22, 26.0 + (i % 2) * 10}}),
                  pal::rose, false);
    }
    return img;
}

// (x, y) is the joint at the stem, and dir mirrors the leaf: 1 grows to the right, -1 to the left.
// The upper edge bulges by 0.35 of len and the lower by 0.12, which arches it. A leaf of len 20
// going right from (92, 120) has its tip at (112, 118).
void leaf(QPainter& p, double x, double y, double len, double dir) {
    const QPainterPath l = poly({{x, y},
                                 {x + dir * len * 0.5, y - len * 0.35},
                                 {x + dir * len, y - len * 0.1},
                                 {x + dir * len * 0.5, y + len * 0.12}});
    shade(p, l, pal::leaf);
}

// Stage 1 is a seed in its pot, stage 7 the full glove flower.
QImage flower(int stage) {
    QImage img = canvas(185, 177);
    QPainter p(&img);
    crisp(p);
    p.setPen(Qt::NoPen);
    sky(p, QRect(0, 0, 185, 177), QColor(0x3a, 0x7a, 0x88), QColor(0x9c, 0xd8, 0xd0), 6);
    p.fillRect(QRect(0, 150, 185, 27), pal::tan);
    p.fillRect(QRect(0, 150, 185, 2), light(pal::tan));
    const double cx = 92, soil = 134;
    // The pot and plant are drawn a little larger than their design so the plant fills the frame.
    p.translate(cx, 166);
    // The scaling is centred on (92, 166), the middle of the pot's foot, so the foot stays put and
    // the rest grows upwards and outwards. The transform is never undone, so all later coordinates
    // are design units: y = 112 lands at 101.2.
    p.scale(1.2, 1.2);
    p.translate(-cx, -166);
    shade(p, poly({{66, 130}, {118, 130}, {112, 166}, {72, 166}}), pal::orange);
    shade(p, rect(62, 124, 60, 10), pal::orange);
    flat(p, ellipse(66, 126, 52, 8), pal::brown);
    if (stage == 1) {
        shade(p, ellipse(cx - 4, 126, 8, 5), pal::brown);
        twinkle(p, cx + 10, 112, 2, pal::yellow);
        return img;
    }
    // Indexed by stage, which must not exceed 7; stage 1 has already returned. The stem starts at
    // y = 130 and its tip reaches 120 at stage 2 and 90 at stage 7.
    const double heights[] = {0, 0, 10, 20, 30, 36, 38, 40};
    const double h = heights[stage];
    const double top = soil - 4 - h;
    line(p, cx, soil - 4, cx, top, pal::green, stage >= 4 ? 3 : 2);
    // Stages 2 to 6 have one to five leaves, and stage 7 stays at five. Dividing by 5.5 keeps the
    // highest leaf's joint below the tip: at stage 7 it is at y of about 95, with the tip at 90.
    for (int i = 0; i < std::min(stage - 1, 5); ++i) {
        const double y = soil - 10 - i * (h / 5.5);
        leaf(p, cx, y, 14 + i * 2 + stage, i % 2 ? 1 : -1);
    }
    if (stage == 5) {
        shade(p, ellipse(cx - 7, top - 16, 14, 18), pal::green);
        flat(p, ellipse(cx - 3, top - 18, 6, 8), pal::rose, false);
    } else if (stage >= 6) {
        const int petals = 5;
        const double r = stage == 6 ? 13 : 17;
        // Must come before the petals so that it lies behind them.
        if (stage == 7) glow(p, cx, top - r, r * 2.0, pal::white, 4);
        for (int i = 0; i < petals; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / petals;
            // Each petal is a little glove: a palm with a rounded thumb.
            const double px = cx + r * std::cos(a), py = top - r + r * std::sin(a);
            shade(p, circle(px, py, r * 0.62), stage == 7 ? pal::rose : pal::pink);
            shade(p,
                  circle(px + r * 0.45 * std::cos(a + 1.2), py + r * 0.45 * std::sin(a + 1.2),
                         r * 0.24),
                  stage == 7 ? pal::rose : pal::pink);
        }
        // The palms reach inwards to 0.38 r from the centre, so a disc of 0.45 r painted over them
        // closes the hole in the middle.
        shade(p, circle(cx, top - r, r * 0.45), pal::yellow);
        if (stage == 7) {
            draw_face(p, cx, top - r, 4, Eyes::closed, Mouth::smile, pal::ink, true);
            for (int i = 0; i < 7; ++i) twinkle(p, 20 + i * 24, 18 + (i * 29) % 60, 2, pal::white);
        }
    }
    return img;
}

} // namespace

void add_pet_flower_pictures(PictureSet& set) {
    set.push_back({"jau", 140, 140, [] { return pet(0); }});
    set.push_back({"jau2", 140, 140, [] { return pet(1); }});
    set.push_back({"jau3", 140, 140, [] { return pet(2); }});
    for (int s = 1; s <= 7; ++s)
        set.push_back({"hana" + std::to_string(s), 185, 177, [s] { return flower(s); }});
}

} // namespace media
