// A little person in the game's chibi style (big head, small body), built from parts.
#pragma once

#include "paint_kit.hpp"

#include <functional>

namespace media {

enum class Hair { none, bob, spiky, long_, bun, twin, wild };
enum class Hat {
    none,
    wizard,
    crown,
    hood,
    helmet,
    cat_ears,
    halo,
    horns,
    tophat,
    beret,
    nurse,
    bandana,
    nightcap,
    flower,
    witch,
    tiara,
    antenna,
    veil
};
enum class Body { robe, tunic, armor, dress, coat, suit };
enum class Held {
    none,
    staff,
    sword,
    wand,
    book,
    brush,
    gun,
    drum,
    orb,
    telescope,
    cross,
    lantern,
    skull_staff,
    big_sword,
    fan,
    ribbon,
    shield,
    pipe,
    mic
};
enum class Back { none, angel_wings, bat_wings, fairy_wings, cape, devil_tail, cat_tail };
enum class Eyes { round, closed, angry, glasses, visor, mask, sleepy, sad, wink };
enum class Mouth { smile, open, flat, fang, frown, cat };

struct Chibi {
    QColor skin = pal::skin;
    QColor hair = pal::brown;
    QColor cloth = pal::blue;
    QColor cloth2 = pal::white;
    QColor accent = pal::yellow;
    Hair hair_style = Hair::bob;
    Hat hat = Hat::none;
    Body body = Body::tunic;
    Held held = Held::none;
    Back back = Back::none;
    Eyes eyes = Eyes::round;
    Mouth mouth = Mouth::smile;
    QColor eye = pal::ink;
    QColor horn = pal::white;
    bool blush = true;
    bool beard = false;
    bool snake = false; // a little snake on the shoulder (the snake charmer's companion)
    bool cat_friend = false;
    QColor cat_color = pal::orange;
};

// Draws the figure in 64 x 64 design units, feet near y = 60; the painter's transform may
// scale it (bosses draw it larger).
void draw_chibi(QPainter& p, const Chibi& c);

// A small cat (the game's many cat familiars), sitting, about 16 wide, feet at (x, y).
void draw_cat(QPainter& p, double x, double y, double size, const QColor& fur,
              const QColor& eye = pal::ink);

// Creature and dress pieces shared by the non-human creatures.
void draw_face(QPainter& p, double cx, double cy, double spread, Eyes eyes, Mouth mouth,
               const QColor& eye, bool blush);
void draw_wings(QPainter& p, Back back, double cx, double cy, double size, const QColor& c);

// A boss backdrop: a coloured aura of rings and rays behind the figure.
void draw_aura(QPainter& p, double cx, double cy, double r, const QColor& c);
// Draws `fig` scaled by `s` about the bottom centre of a 64 x 64 picture.
void scaled(QPainter& p, double s, double lift, const std::function<void()>& fig);

} // namespace media
