// Every music file of the game: the title, opening and ending pieces written out by hand and
// the music-box scores composed from seeds.
#pragma once

#include "composer.hpp"

namespace media {

struct Piece {
    std::string name;  // file name in dat/
    std::string title; // what the player knows it by
    Arrangement music;
};

std::vector<Piece> all_pieces();

} // namespace media
