#include "battle/affinity.h"

#include "battle/battle_effects.h"
#include "shell/message.h"

namespace verusora {
namespace {

struct Row {
    int technique;
    int32_t attribute;
    Affinity affinity;
};

// Every pairing that is not plain; any other technique and attribute meet as none.
constexpr Row rows[] = {
    {2, 4, Affinity::weak},        {2, 7, Affinity::strong},      {2, 8, Affinity::very_weak},
    {30, 4, Affinity::weak},       {30, 7, Affinity::strong},     {30, 8, Affinity::very_weak},
    {3, 3, Affinity::very_weak},   {3, 4, Affinity::strong},      {3, 10, Affinity::weak},
    {31, 3, Affinity::very_weak},  {31, 10, Affinity::very_weak}, {31, 4, Affinity::strong},
    {31, 5, Affinity::strong},     {31, 6, Affinity::weak},       {4, 0, Affinity::weak},
    {5, 3, Affinity::strong},      {5, 4, Affinity::weak},        {6, 1, Affinity::weak},
    {6, 2, Affinity::strong},      {32, 1, Affinity::weak},       {32, 8, Affinity::weak},
    {32, 2, Affinity::strong},     {9, 1, Affinity::weak},        {9, 9, Affinity::very_weak},
    {10, 3, Affinity::weak},       {10, 6, Affinity::weak},       {10, 10, Affinity::weak},
    {11, 3, Affinity::absorbed},   {11, 4, Affinity::reflected},  {12, 6, Affinity::immune},
    {13, 2, Affinity::weak},       {13, 7, Affinity::weak},       {13, 8, Affinity::weak},
    {33, 3, Affinity::weak},       {33, 5, Affinity::strong},     {33, 7, Affinity::strong},
    {33, 10, Affinity::very_weak}, {25, 4, Affinity::very_weak},  {25, 5, Affinity::weak},
    {25, 9, Affinity::weak},       {25, 6, Affinity::strong},     {25, 10, Affinity::strong},
};

} // namespace

Affinity technique_affinity(int t, int32_t attr) {
    for (const Row& r : rows)
        if (r.technique == t && r.attribute == attr) return r.affinity;
    return Affinity::none;
}

std::string affinity_text(Affinity a) {
    switch (a) {
    case Affinity::weak:
        return "あまり効かない";
    case Affinity::very_weak:
        return "ほとんど効かない";
    case Affinity::strong:
        return "効果増大";
    default:
        return {};
    }
}

void affinity_band(Game& g, Affinity a) {
    if (a == Affinity::weak || a == Affinity::very_weak)
        falling_band(g);
    else if (a == Affinity::strong)
        rising_band(g);
}

void announce_affinity(Game& g, Affinity a) {
    std::string text = affinity_text(a);
    if (text.empty()) return;
    affinity_band(g, a);
    show_message(g, text);
}

std::string affinity_name_line(const std::string& name, Affinity a) {
    std::string text = affinity_text(a);
    return text.empty() ? std::string() : name + "\r＞" + text;
}

} // namespace verusora
