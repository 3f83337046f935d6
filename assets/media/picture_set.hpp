// The list of every picture of cg/: its file name, size and the routine that paints it.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace media {

struct Picture {
    std::string name; // file name without ".bmp"
    int width;
    int height;
    std::function<QImage()> paint;
};

using PictureSet = std::vector<Picture>;

void add_unit_pictures(PictureSet& set);       // unit0..unit39, unit-1, unit-2
void add_boss_pictures(PictureSet& set);       // boss2..boss22, ex*
void add_summon_pictures(PictureSet& set);     // ghost, sei1..sei5, char-1
void add_toy_pictures(PictureSet& set);        // f, toy16, toy17, toy99, em27..em31
void add_map_picture(PictureSet& set);         // map
void add_pet_flower_pictures(PictureSet& set); // jau, jau2, jau3, hana1..hana7
void add_painting_pictures(PictureSet& set);   // pic_box, pic20..pic28, pic0..pic3, title
void add_story_pictures(PictureSet& set);      // story0_1..story0_8, face1..face6

PictureSet all_pictures();

} // namespace media
