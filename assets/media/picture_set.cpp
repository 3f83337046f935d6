/*
 * Collects the pictures into one list by passing the same vector through the group functions in
 * turn.
 */
#include "picture_set.hpp"

namespace media {

PictureSet all_pictures() {
    PictureSet set;
    add_unit_pictures(set);
    add_boss_pictures(set);
    add_summon_pictures(set);
    add_toy_pictures(set);
    add_map_picture(set);
    add_pet_flower_pictures(set);
    add_painting_pictures(set);
    add_story_pictures(set);
    return set;
}

} // namespace media
