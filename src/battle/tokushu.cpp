#include "battle/tokushu.h"

#include "battle/technique_runs.h"
#include "state/ids.h"

namespace verusora {

std::span<const TechniqueRun> special_runs() {
    // Crying in a boss battle hands the turn on itself.
    static constexpr TechniqueRun runs[] = {
        {technique::steal, settles<steal>},
        {technique::cry, [](Game& g, int /*level*/) { return cry(g); }},
        {technique::card, settles<make_card>},
        {technique::eat, settles<eat>},
        {technique::stargazing, settles<look_at_stars>},
        {technique::kreuz_cross, settles<kreuz_cross>},
    };
    return runs;
}

} // namespace verusora
