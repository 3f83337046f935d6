/*
 * Builds the achievement summary from the state and the item tables, and writes it as a file
 * without a backup. score_report_lines gathers the parts: titles picked by number bands or flags,
 * rare items looked up by name, and counts. Building the lines also changes the state, since owned
 * items are marked as seen, which is why GameState is not const here.
 */
#include "state/score_report.h"

#include "state/ids.h"
#include "state/text_file.h"
#include "text/cp932.h"

#include <array>
#include <utility>

namespace verusora {
namespace {

// The last entry whose start is not above v wins, so the list must be in ascending order. A value
// below the first start gives an empty title.
template <std::size_t N>
std::string title_for(int32_t v, const std::array<std::pair<int32_t, const char*>, N>& from) {
    // Each entry starts a band that runs up to the next entry's start; "" closes a band.
    std::string title;
    for (const auto& [start, text] : from)
        if (v >= start) title = text;
    return title;
}

// The names are indexed by title slot, so their order must follow the slots and a new slot needs a
// name here.
std::string extra_titles(const GameState& s) {
    static constexpr const char* names[] = {"【ｶｰﾄﾞﾏｽﾀｰ】", "【ｿｰﾄﾞﾏｽﾀｰ】",   "【ﾋﾟｱﾉﾏｽﾀｰ】",
                                            "【死神】",     "【不死身伝説】", "【ﾁﾞｬｳﾏｽﾀｰ】",
                                            "【ｴﾚﾒﾝﾂ】"};
    std::string out;
    for (int i = 0; i < title_slot::count; ++i)
        if (s.title_flags[i] == 1) out += names[i];
    return out.empty() ? "なし" : out;
}

// Searches records 256 to 512, both included, and keeps the last match. A name that is not in the
// table counts as not owned, so a spelling that differs from the table drops the item without an
// error.
bool owns_rare(const GameState& s, const Tables& t, std::string_view name) {
    int found = -1;
    for (int i = 256; i <= 512; ++i)
        if (t.item_table[i].name == name) found = i;
    return found >= 0 && s.item_owned[found] == 1;
}

std::string rare_line(const GameState& s, const Tables& t) {
    static constexpr const char* rares[] = {"★ビクトリーステッキ", "★ｸﾛｲﾂのｼｰｽﾙｰﾌﾟﾘｸﾗ",
                                            "★ヴェルソラ攻略ﾋﾞﾃﾞｵ", "★ｳﾞｨﾊﾞﾙﾃﾞｨ竹原の通知表",
                                            "★★ｶﾙﾛ宛てﾗﾌﾞﾚﾀｰ"};
    std::string out;
    for (const char* name : rares)
        if (owns_rare(s, t, name)) out += name;
    // The \r keeps this item in the same list element, so the number of elements stays fixed. It
    // comes right after the heading when no other rare item is owned.
    if (owns_rare(s, t, "★★★盗めない宝石")) out += "\r幻レア：★★★盗めない宝石";
    return out.empty() ? out : "超レア：" + out;
}

} // namespace

// Level 49 has no title and 50..99 the first. Level 650 passes the 600 entry, whose empty text
// clears the title until 700. The last title belongs to 999 alone, as higher levels return early.
std::string level_title(int32_t level) {
    static constexpr std::array<std::pair<int32_t, const char*>, 11> bands = {{
        {50, "【ｷｰﾎﾙﾀﾞｰ】"},
        {100, "【名前入り鉛筆】"},
        {150, "【くろい立て】"},
        {200, "【立派な彰状】"},
        {250, "【金トロフィー】"},
        {300, "【きみの銅像】"},
        {350, "【英雄の言い伝え】"},
        {400, "【星の名残..】"},
        {600, ""},
        {700, "【幻となった..】"},
        {999, "【さよなら！】"},
    }};
    return level > 999 ? "" : title_for(level, bands);
}

// The same scheme for stars: 7000..9998 share one title, and 9999 alone has the last.
std::string star_title(int32_t stars) {
    static constexpr std::array<std::pair<int32_t, const char*>, 10> bands = {{
        {50, "【探検家】"},
        {100, "【コレクター】"},
        {500, "【マニアック】"},
        {1000, "【星士】"},
        {2000, "【ｽﾍﾟｼｬﾘｽﾄ】"},
        {3000, "【ミサイリスト】"},
        {4000, "【天帝】"},
        {5000, "【幻の創世として..】"},
        {7000, "【過去のこと..】"},
        {9999, "【さよなら！】"},
    }};
    return stars > 9999 ? "" : title_for(stars, bands);
}

std::string spirit_effect_shown(const Tables& t, int32_t effect) {
    if (effect < 0 || effect >= static_cast<int32_t>(t.spirit_effect_texts.size())) return {};
    return sjis_substr(t.spirit_effect_texts[effect], 7, 30);
}

std::vector<std::string> score_report_lines(GameState& s, const Tables& t) {
    // Must run before the count below, or items owned but not yet marked would be missing from it.
    for (int i = 0; i < item_count; ++i)
        if (s.item_owned[i] == 1) s.item_seen[i] = 1;
    int seen = 0, existing = 0;
    for (int i = 0; i < item_count; ++i) {
        seen += s.item_seen[i] == 1;
        // The total counts only records that have a name, so empty table records do not raise it.
        existing += !t.item_table[i].name.empty();
    }
    // Figure 99 counts for any value but 0, while figures 0..17 count only at exactly 1, so a
    // stored 2 adds nothing there. The sum is at most 19.
    int figures = s.figure_owned[99] != 0;
    for (int i = 0; i <= 17; ++i) figures += s.figure_owned[i] == 1;

    using std::to_string;
    return {
        "ヴェルミナ★ソラMeridiaやり込みデータ",
        "",
        "『" + s.hero_name + "』  Lv:" + to_string(s.hero_level) + level_title(s.hero_level) +
            " ☆" + to_string(s.stars) + "個" + star_title(s.stars),
        "精霊【" + s.spirit_name + "】△" + to_string(s.spirit_value) +
            "（効果:" + spirit_effect_shown(t, s.spirit_effect) + "）",
        "アイテム:" + to_string(seen) + "/" + to_string(existing) + " 時間:" +
            to_string(s.play_time) + "ｸﾞｰｸﾞｰ " + "おうちのﾌｨｷﾞｭｱ:" + to_string(figures) + "体",
        "Extra称号:" + extra_titles(s),
        rare_line(s, t),
        "点数:" + to_string(s.score) + "点",
    };
}

void write_score_report(GameState& s, const Tables& t, const std::filesystem::path& file) {
    TextWriter out;
    for (const std::string& line : score_report_lines(s, t)) out.write_line(line);
    write_file_atomically(file, out.bytes());
}

} // namespace verusora
