// The non-human creatures: machines, spirits, beasts and other odd folk, in 64 x 64 units.
#pragma once

#include "chibi.hpp"

namespace media {

void draw_robot(QPainter& p, const QColor& body, const QColor& light_c, bool missiles);
void draw_bat(QPainter& p, const QColor& c);
void draw_minecart(QPainter& p, const QColor& body);
void draw_tank(QPainter& p, const QColor& body);
void draw_dragon(QPainter& p, const QColor& scales, const QColor& belly, bool wings);
void draw_sheep(QPainter& p, const QColor& wool, const QColor& cap);
void draw_big_cat(QPainter& p, const QColor& fur, bool sleeping, Hat hat, const QColor& hat_c);
void draw_strawberry(QPainter& p, bool crying);
// The pet ヂャウ, a round horned fluffball; `mood` 0 sulky, 1 friendly, 2 overjoyed.
void draw_jau(QPainter& p, int mood, const QColor& fur);
// Faint stars and a floor shadow behind a 64 x 64 creature.
void backdrop(QPainter& p, uint32_t seed, double shadow_w = 30);

} // namespace media
