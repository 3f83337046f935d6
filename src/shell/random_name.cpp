#include "shell/random_name.h"

#include "text/cp932.h"

namespace verusora {
namespace {

// 66 full-width katakana, then 26 half-width pairs: 92 two-byte units.
constexpr const char* syllables =
    "アイウエオカキクケコサシスセソナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンガギグゲゴ"
    "ザジズゼゾダヂヅデドバビブベボパピプペポ"
    "ﾁｬｷｬｼｬﾋｬﾋｭﾋｮｷｭｷｮｼｭｼｮﾁｭﾁｮﾐｬﾐｭﾐｮｱｯｲｯﾃｰｸｰﾏｰﾁｰﾉｯﾉｰﾗｰﾅｯﾐｰ";

} // namespace

std::string random_name(Game& g) {
    std::string name = g.tables.name_list[g.random(300)];
    if (g.random(100) == 1 || name.empty()) {
        name.clear();
        for (int i = 0; i < 4; ++i) {
            int u = g.random(96);
            name += sjis_substr(syllables, 2 * u + 1, 2); // units past the end give nothing
        }
    }
    return name;
}

} // namespace verusora
