/*
 * Looks a technique number up in the three family tables and calls the function listed there; a
 * number without a row counts as done.
 */
#include "battle/technique_runs.h"

namespace verusora {

const TechniqueRun* find_technique_run(int t) {
    for (auto runs : {attack_runs(), magic_runs(), special_runs()})
        for (const TechniqueRun& r : runs)
            if (r.technique == t) return &r;
    return nullptr;
}

bool run_technique(Game& g, int t) {
    const TechniqueRun* r = find_technique_run(t);
    return !r || r->run(g, g.state.technique_level(t));
}

} // namespace verusora
