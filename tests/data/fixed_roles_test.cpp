// The records of the built dat/ files that the rules look up by index or by text. A data edit that
// moves or renames one of them breaks a rule silently in play; here it fails a test instead.

#include "shell/form/own_texts.h"
#include "state/load.h"
#include "state/tables.h"
#include "text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace verusora {
namespace {

// GAME_DIR must be defined by the build as a string literal. The tests read the data files as they
// lie there, so those have to be built first.
const std::filesystem::path dat_dir = std::filesystem::path(GAME_DIR) / "dat";

// Loads the tables once for the whole suite, since reading them for each test would only repeat
// the work. The tests share that one copy and read it through t(), whose const reference keeps one
// test from changing what the next one sees.
class FixedRoles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        tables = new Tables;
        load_tables(*tables, dat_dir);
    }
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }
    static Tables* tables;
    const Tables& t() const { return *tables; }
};
Tables* FixedRoles::tables = nullptr;

// Every character of the text takes two CP932 bytes (what the story typing and the quiz need).
bool all_full_width(const std::string& utf8) {
    // The check works on CP932 bytes because width is a property of that encoding: a full-width ア
    // takes two bytes there, a half-width ｱ one. An empty text passes, so callers that need
    // content check for it separately.
    std::string cp = utf8_to_cp932(utf8);
    for (std::size_t i = 0; i < cp.size();) {
        auto b = static_cast<unsigned char>(cp[i]);
        // These are the two ranges of CP932 lead bytes. ASCII lies below them and half-width
        // katakana, 0xa1 to 0xdf, between them, so either makes the text fail.
        bool lead = (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc);
        if (!lead) return false;
        // Steps over the trail byte without looking at it, since a trail byte can have the value
        // of a lead byte or of an ASCII letter.
        i += 2;
    }
    return true;
}

// False when a character is lost or altered on the way to CP932 and back, which means the text
// could not be shown as written.
bool round_trips(const std::string& utf8) {
    return cp932_to_utf8(utf8_to_cp932(utf8)) == utf8;
}

// The last index lo..hi whose item name is `name`, or -1 (the rules' "last item of that name").
int last_item_named(const Tables& t, const std::string& name, int lo, int hi) {
    // Both ends are included. Searching downwards returns the highest index at once when a name
    // occurs twice.
    for (int i = hi; i >= lo; --i)
        if (t.item_table[i].name == name) return i;
    return -1;
}

// The same rule for all 301 spirits. Index 0 is a valid result, so callers must test for -1 and
// not for zero.
int last_spirit_named(const Tables& t, const std::string& name) {
    for (int i = 300; i >= 0; --i)
        if (t.spirit_table[i].name == name) return i;
    return -1;
}

// Leaves out the types that the tests below know as figures (8), music scores (24), swords (100 to
// 110) and cards (111).
bool is_ordinary_type(int type) {
    return type != 8 && type != 24 && (type < 100 || type > 111);
}

TEST_F(FixedRoles, NamesForTheGeneratorFitTheNameField) {
    bool full = false, half = false;
    for (int i = 0; i < 300; ++i) {
        const std::string& n = t().name_list[i];
        EXPECT_FALSE(n.empty()) << i;
        // The limit is in CP932 bytes: five full-width characters, or ten half-width ones.
        EXPECT_LE(sjis_length(n), 10u) << i << " " << n;
        if (all_full_width(n))
            full = true;
        else
            half = true;
    }
    // Both kinds of name must occur in the list: at least one wholly in two-byte characters and at
    // least one with a single-byte character in it.
    EXPECT_TRUE(full);
    EXPECT_TRUE(half);
}

TEST_F(FixedRoles, JobNamesAreDistinctAndKreuzIsTheJobOfItsSpeeches) {
    std::set<std::string> seen;
    for (int j = 0; j < 40; ++j) {
        EXPECT_FALSE(t().enemy_job_names[j].empty()) << j;
        EXPECT_TRUE(seen.insert(t().enemy_job_names[j]).second) << j;
    }
    // The victory counts kills of the last job named so; job 39's row holds its three speeches.
    auto& jobs = t().enemy_job_names;
    // Searched from the back, so this finds the last job of that name, as the victory does.
    auto last = std::find(jobs.rbegin(), jobs.rend(), std::string("クロイツ"));
    ASSERT_NE(last, jobs.rend());
    // The distance from a reverse iterator to rend() is the index plus one: for job 39 it is 40,
    // hence the subtraction.
    EXPECT_EQ(std::distance(last, jobs.rend()) - 1, 39);
    EXPECT_EQ(std::count(jobs.begin(), jobs.end(), std::string("クロイツ")), 1);
}

// Expected captions by technique number, which starts at 1 while the table rows start at 0.
// Numbers absent here, such as 15 to 19, must have an empty caption in the data, so a new
// technique needs an entry in both places.
const std::map<int, std::string> technique_captions = {
    {1, "でこぴん"},
    {2, "剣術"},
    {3, "弓矢狼"},
    {4, "機械"},
    {5, "けもの"},
    {6, "スターソード"},
    {7, "ビンタ"},
    {8, "まじゅつ"},
    {9, "占星術"},
    {10, "りゅうげんごまほう"},
    {11, "猫しょうかん"},
    {12, "Ｍ法"},
    {13, "ようせい術"},
    {14, "ダンス"},
    {20, "盗む"},
    {21, "泣く"},
    {22, "カード化"},
    {23, "食べる"},
    {24, "星を見上げる"},
    {25, "クロイツクロス"},
    {30, "タマネギ剣"},
    {31, "暗黒弓矢狼"},
    {32, "シルヴィア剣"},
    {33, "ｳﾞｧﾝﾊﾟｲｱ･ﾌﾞﾗｯﾃﾞｨｰ"},
    {34, "奥義ビンタ・キングダム"},
    {35, "奥義ソルディンでこぴん"},
};

TEST_F(FixedRoles, EveryTechniqueHasItsCaptionAndTenLevelNames) {
    for (int t_no = 1; t_no <= 99; ++t_no) {
        auto it = technique_captions.find(t_no);
        const std::string& family = t().technique_names[t_no - 1];
        if (it == technique_captions.end()) {
            // An unused number must stay blank, and its level records are not looked at.
            EXPECT_TRUE(family.empty()) << t_no;
            continue;
        }
        EXPECT_EQ(family, it->second);
        std::set<std::string> levels;
        for (int level = 1; level <= 10; ++level) {
            // Each technique owns ten consecutive records, one per level. Technique 2 at level 3
            // is record 10 * 1 + 3 - 1 = 12.
            const auto& rec = t().technique_level_table[10 * (t_no - 1) + level - 1];
            EXPECT_FALSE(rec.name.empty()) << t_no << " Lv" << level;
            levels.insert(rec.name);
        }
        EXPECT_EQ(levels.size(), 10u) << "level-up messages name the old and new level: " << t_no;
        // Explanation, power and cost are required of the level 1 record only; the higher levels
        // need just a name.
        const auto& first = t().technique_level_table[10 * (t_no - 1)];
        EXPECT_FALSE(first.explanation.empty()) << t_no;
        EXPECT_FALSE(first.power.empty()) << t_no;
        EXPECT_GE(first.mp_cost, 0) << t_no;
    }
}

TEST_F(FixedRoles, TechniqueCostsKeepTheGamePlayableFromLevelOne) {
    // Reads the cost from the technique's level 1 record, so the limits below say nothing about
    // higher levels.
    auto cost = [&](int t_no) { return t().technique_level_table[10 * (t_no - 1)].mp_cost; };
    EXPECT_EQ(cost(1), 0) << "でこぴん is the new hero's only technique";
    // A new hero has 5 MP plus at most 5 creation points; techniques arrive from level 2 on.
    for (int t_no : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24})
        EXPECT_LE(cost(t_no), 10) << t_no;
    // The secret techniques appear for one use and must never be refused for MP.
    EXPECT_EQ(cost(34), 0);
    EXPECT_EQ(cost(35), 0);
}

TEST_F(FixedRoles, SpiritsCoverEveryEnemyValueWithValidEffects) {
    std::set<std::string> names;
    for (int i = 0; i <= 300; ++i) {
        const auto& s = t().spirit_table[i];
        // Records 0 to 255 need a name. Those from 256 to 300 may be blank, but their effect must
        // still lie in 0 to 68.
        if (i <= 255) {
            EXPECT_FALSE(s.name.empty()) << i;
        }
        EXPECT_GE(s.effect, 0) << i;
        EXPECT_LE(s.effect, 68) << i;
        if (!s.name.empty()) {
            // With each name occurring once, a lookup by name has only one record it can return,
            // whichever way it searches.
            EXPECT_TRUE(names.insert(s.name).second) << "duplicate " << s.name;
        }
    }
}

TEST_F(FixedRoles, NamedSpiritsResolveToTheirOwnEffects) {
    // The effects the code gives these spirits when it names them itself.
    const std::map<std::string, int> coded = {
        {"ヘビの子", 55},   {"パイプ", 33},     {"獣神ｲﾘｭｰｶﾞ", 64},
        {"僕達の未来", 49}, {"闇に瞬く光", 44}, {"幼い残虐", 50},
    };
    // The same name and effect pairs stand in the code and in the table. If they differed, a
    // spirit would act differently depending on whether the code named it or a lookup found it.
    for (const auto& [name, effect] : coded) {
        int idx = last_spirit_named(t(), name);
        // Must be an assertion: with -1 the next line would read in front of the table.
        ASSERT_GE(idx, 0) << name;
        EXPECT_EQ(t().spirit_table[idx].effect, effect) << name;
    }
    // Spirits of bosses, Extra enemies and summons: taking one over looks its name up, and a
    // name that is missing would silently hand over the effect of record 0.
    for (const char* name : {"風の詩",      "光ある所へ",  "歌",
                             "S.o.s",       "魚の首飾り",  "Mの形見",
                             "星屑",        "白血文書",    "白き花弁",
                             "鳥使い",      "ﾁﾞｬｳﾁﾞｬｳ",    "猫人形",
                             "アサシン",    "愛する人",    "ﾋﾞﾝﾃｨｶへの愛",
                             "竹原回路",    "月ベッド",    "love the beats",
                             "ｽﾄﾛﾍﾞﾘｰｺｰﾝ",  "カルロの剣",  "七賢者",
                             "魔王",        "牢",          "虎",
                             "ﾛﾏﾝｼｱの傷",   "ﾊﾟｰﾊﾟﾗｽ",     "左右伝説",
                             "ヒルダ",      "万古",        "時代の風",
                             "冥界の杖",    "真言",        "裏真言",
                             "仏",          "哀朱",        "オフトン",
                             "精霊神",      "ｻﾝﾀの贈り物", "ｾｶﾝﾄﾞﾁｬﾝｽ",
                             "ヌンチャク!!"})
        EXPECT_GT(last_spirit_named(t(), name), 0) << name;
}

TEST_F(FixedRoles, EffectTextsShowThirtyBytesAfterTheirPrefix) {
    for (int c = 0; c < 100; ++c) {
        std::string cp = utf8_to_cp932(t().spirit_effect_texts[c]);
        // Six prefix bytes and at least one to show. The assertion also keeps begin() + 6 below
        // inside the string.
        ASSERT_GE(cp.size(), 7u) << c;
        // 36 is the 6 prefix bytes plus the 30 that are shown; anything longer would be cut off on
        // screen.
        EXPECT_LE(cp.size(), 36u) << c;
        // The shown part starts at byte 7: the prefix must not end inside a character.
        EXPECT_TRUE(std::all_of(cp.begin(), cp.begin() + 6, [](char b) {
            return static_cast<unsigned char>(b) < 0x80;
        })) << c;
    }
    // The tool shop's labels promise these two texts.
    EXPECT_EQ(sjis_substr(t().spirit_effect_texts[0], 7, 30), "なし");
    EXPECT_EQ(sjis_substr(t().spirit_effect_texts[21], 7, 30), "逃亡不可");
}

TEST_F(FixedRoles, ItemNamesAreUnique) {
    // Picking a list entry selects the last record of its name.
    std::set<std::string> seen;
    for (int i = 0; i < 1281; ++i) {
        const std::string& n = t().item_table[i].name;
        // Blank records are unused and may repeat; only names that can be picked from a list have
        // to differ.
        if (!n.empty()) {
            EXPECT_TRUE(seen.insert(n).second) << i << " " << n;
        }
    }
}

TEST_F(FixedRoles, ToolShopItemsDoWhatTheirLabelsSay) {
    // HP restored by an item: 10 per point of value for type 0 and 20 for type 1. Any other type
    // gives -1, which matches no expected amount, so a changed type fails as surely as a changed
    // value.
    auto hp = [](const Item& it) {
        return it.type == 0 ? 10 * it.value : it.type == 1 ? 20 * it.value : -1;
    };
    // The same for MP, with 5 per point for type 2 and 10 for type 3.
    auto mp = [](const Item& it) {
        return it.type == 2 ? 5 * it.value : it.type == 3 ? 10 * it.value : -1;
    };
    const auto& items = t().item_table;
    EXPECT_EQ(items[0].name, "ｽﾃｨｯｸﾊﾟﾝ");
    EXPECT_EQ(hp(items[0]), 20);
    EXPECT_EQ(items[1].name, "ﾛﾝｸﾞ･ｽﾃｨｯｸﾊﾟﾝ");
    EXPECT_EQ(hp(items[1]), 40);
    EXPECT_EQ(items[3].name, "バタースティックパン");
    EXPECT_EQ(hp(items[3]), 100);
    EXPECT_EQ(items[14].name, "スミレ草");
    EXPECT_EQ(mp(items[14]), 10);
    EXPECT_EQ(items[47].name, "エリスの石のかけら");
    EXPECT_EQ(items[47].type, 18);
    // Type 18 is outside the two helpers, so its amount is worked out here; 80 fixes the value at
    // 4.
    EXPECT_EQ(20 * items[47].value, 80);
}

TEST_F(FixedRoles, AllyFiguresAreTheTenFigureItems) {
    for (int i = 0; i < 1281; ++i) {
        const Item& it = t().item_table[i];
        // Records 35 to 44 must be named figures. Elsewhere type 8 is forbidden, though only for
        // named items, since a blank record cannot be owned under a name.
        if (i >= 35 && i <= 44) {
            EXPECT_EQ(it.type, 8) << i;
            EXPECT_FALSE(it.name.empty()) << i;
            // The name rises through the 200-pixel battle picture in an 18-point font.
            EXPECT_LE(sjis_length(it.name), 16u) << i;
        } else if (!it.name.empty()) {
            EXPECT_NE(it.type, 8) << "only items 35..44 can act as figures: " << i;
        }
    }
}

TEST_F(FixedRoles, PrizesAndKeepsakesExistWhereTheRulesGiveThem) {
    const auto& items = t().item_table;
    ASSERT_FALSE(items[230].name.empty());
    EXPECT_TRUE(is_ordinary_type(items[230].type)) << "the start item shows in the item list";
    // The 31 records from 291 to 321 and the two at 400 and 401, which the rules hand out by
    // number and which must therefore keep both place and name.
    std::vector<int> fixed;
    for (int i = 291; i <= 321; ++i) fixed.push_back(i);
    fixed.push_back(400);
    fixed.push_back(401);
    for (int i : fixed) {
        EXPECT_FALSE(items[i].name.empty()) << i;
        EXPECT_TRUE(is_ordinary_type(items[i].type)) << "listed under the rare button: " << i;
    }
    // Texts that the messages write out themselves.
    EXPECT_EQ(items[319].name, "ヂャウの形見");
    EXPECT_EQ(items[306].name, "宝石・グーグーの願い");
    EXPECT_EQ(items[307].name, "宝石・君と共に");
    EXPECT_EQ(items[308].name, "宝石・エリスグリーン");
    EXPECT_EQ(items[309].name, "宝石・アマンディーヌ");
    EXPECT_EQ(items[321].name, "宝石・最期の星");
}

TEST_F(FixedRoles, ItemsLookedUpByNameAreInTheirRanges) {
    // The two groups are searched up to different ends, 512 here and 511 below. Since both ranges
    // start at 256, any result above 0 means found. The names must match character by character,
    // half-width kana included.
    for (const char* name : {"★ビクトリーステッキ", "★ｸﾛｲﾂのｼｰｽﾙｰﾌﾟﾘｸﾗ", "★ヴェルソラ攻略ﾋﾞﾃﾞｵ",
                             "★ｳﾞｨﾊﾞﾙﾃﾞｨ竹原の通知表", "★★ｶﾙﾛ宛てﾗﾌﾞﾚﾀｰ", "★★★盗めない宝石"})
        EXPECT_GT(last_item_named(t(), name, 256, 512), 0) << name;
    for (const char* name : {"夢の続き", "月のかけら"})
        EXPECT_GT(last_item_named(t(), name, 256, 511), 0) << name;
}

TEST_F(FixedRoles, EveryItemCanBeObtained) {
    // The collection rate and its memory badge count every named item, so each one must lie
    // where a find, a card, a prize or a lookup by name hands it out.
    const std::set<std::string> by_name = {"★ビクトリーステッキ",
                                           "★ｸﾛｲﾂのｼｰｽﾙｰﾌﾟﾘｸﾗ",
                                           "★ヴェルソラ攻略ﾋﾞﾃﾞｵ",
                                           "★ｳﾞｨﾊﾞﾙﾃﾞｨ竹原の通知表",
                                           "★★ｶﾙﾛ宛てﾗﾌﾞﾚﾀｰ",
                                           "★★★盗めない宝石",
                                           "夢の続き",
                                           "月のかけら"};
    auto in = [](int i, int lo, int hi) { return i >= lo && i <= hi; };
    for (int i = 0; i < 1281; ++i) {
        const std::string& n = t().item_table[i].name;
        if (n.empty()) continue;
        // A named item anywhere else, for example at 322 to 399 or 809 to 1023, passes only
        // through the by_name list. Adding an item there without a way to get it would put a full
        // collection out of reach.
        bool reachable = in(i, 0, 255) || in(i, 291, 321) || i == 400 || i == 401 ||
                         in(i, 512, 767) || in(i, 768, 808) || in(i, 1024, 1279) ||
                         by_name.count(n) > 0;
        EXPECT_TRUE(reachable) << i << " " << n;
    }
}

TEST_F(FixedRoles, EveryJobHasACardAndEveryCardRewardCanBeMet) {
    std::set<int> numbers;
    // Card records follow the job number: job 0 has record 768 and job 40 has 808.
    for (int job = 0; job <= 40; ++job) {
        const Item& card = t().item_table[768 + job];
        EXPECT_FALSE(card.name.empty()) << job;
        EXPECT_EQ(card.type, 111) << job;
        EXPECT_GE(card.value, 0) << job;
        EXPECT_LE(card.value, 33) << job;
        numbers.insert(card.value);
    }
    // The 41 cards share 34 numbers. As each value lies in 0 to 33, 34 different values mean that
    // no number is missing.
    EXPECT_EQ(numbers.size(), 34u) << "card numbers 0..33, 27, 32 and 33 included";
}

TEST_F(FixedRoles, TypedItemsCarryValuesTheirEffectsKnow) {
    std::map<int, std::set<int>> values;
    // Gathers the values in use for each type, from named items only.
    for (const Item& it : t().item_table)
        if (!it.name.empty()) values[it.type].insert(it.value);
    // Uses count, which does not insert. The operator[] calls below create an empty set for a
    // missing type, so these two loops have to come first.
    for (int type = 0; type <= 36; ++type) EXPECT_TRUE(values.count(type)) << "type " << type;
    for (int type = 100; type <= 111; ++type) EXPECT_TRUE(values.count(type)) << "type " << type;
    // The sets must match exactly: a value no item carries fails just like an extra one. A missing
    // type yields an empty set and fails too.
    EXPECT_EQ(values[32], (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(values[35], (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(values[34], (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    for (int type = 100; type <= 110; ++type)
        for (int v : values[type]) {
            EXPECT_GE(v, 0) << "sword type " << type;
            EXPECT_LE(v, 100) << "sword type " << type;
        }
}

TEST_F(FixedRoles, MusicScoresNameMusicThatExists) {
    int special = 0;
    for (int i = 0; i < 1281; ++i) {
        const Item& it = t().item_table[i];
        if (it.name.empty() || it.type != 24) continue;
        // 77 is an exception outside the numbered pieces. It is counted and skipped before the
        // range check, and exactly one score may have it.
        if (it.value == 77) {
            ++special;
            continue;
        }
        EXPECT_GE(it.value, 1) << i;
        EXPECT_LE(it.value, 30) << i << ": only mid1.mid .. mid30.mid are written";
    }
    EXPECT_EQ(special, 1);
}

TEST_F(FixedRoles, QuotationItemsReadOneTextEach) {
    // One counter for each value from 0 to 6. The loop passes over other values, which keeps the
    // index inside the array.
    int per_value[7] = {};
    for (const Item& it : t().item_table)
        if (!it.name.empty() && it.type == 34 && it.value >= 0 && it.value <= 6)
            ++per_value[it.value];
    for (int v = 0; v < 7; ++v) {
        EXPECT_EQ(per_value[v], 1) << "one book per quotation: " << v;
        EXPECT_FALSE(std::string(quotation_texts[v]).empty()) << v;
        EXPECT_TRUE(round_trips(quotation_texts[v])) << v;
    }
}

TEST_F(FixedRoles, FindRangesHoldEnoughNamedItems) {
    // Thefts and victory finds redraw until they hit a named item; searches give up after a
    // few hundred draws. Cards are never found by searches.
    struct Range {
        int lo, hi;
    };
    for (Range r :
         {Range{0, 50}, Range{51, 68}, Range{0, 255}, Range{512, 767}, Range{1024, 1279}}) {
        // Counts the named records of the range, both ends included.
        int named = 0;
        for (int i = r.lo; i <= r.hi; ++i) {
            const Item& it = t().item_table[i];
            if (it.name.empty()) continue;
            ++named;
            EXPECT_NE(it.type, 111) << i;
        }
        // At least a quarter of each range must be named, written as a multiplication to avoid
        // rounding. The 51 records of 0..50 need 13 names, since 4 * 12 = 48 falls short; 0..255
        // needs 64.
        EXPECT_GE(4 * named, r.hi - r.lo + 1) << r.lo << ".." << r.hi;
    }
}

TEST_F(FixedRoles, ToyShopPricesRiseWithTheStarsThatListThem) {
    // Rows listed from each star threshold on: 0..7, 8..9, 10..13, 14, 15, 16, 17.
    const std::vector<std::pair<int, int>> tiers = {{0, 7},   {8, 9},   {10, 13}, {14, 14},
                                                    {15, 15}, {16, 16}, {17, 17}};
    int previous_max = 0;
    for (auto [lo, hi] : tiers) {
        // Starting values that the first price in the tier replaces: the largest integer for the
        // minimum and 0 for the maximum, as each price must be above 0.
        int lo_price = INT32_MAX, hi_price = 0;
        for (int i = lo; i <= hi; ++i) {
            const Figure& f = t().figure_table[i];
            EXPECT_FALSE(f.name.empty()) << i;
            EXPECT_FALSE(f.description.empty()) << i;
            EXPECT_GT(f.price, 0) << i;
            lo_price = std::min(lo_price, f.price);
            hi_price = std::max(hi_price, f.price);
        }
        // The cheapest figure of a tier may cost as much as the dearest of the tier before, but
        // not less. The order of prices inside a tier does not matter.
        EXPECT_GE(lo_price, previous_max) << "rows " << lo << ".." << hi;
        previous_max = hi_price;
    }
}

TEST_F(FixedRoles, PaintingsAndFiguresMatchTheHomePictures) {
    const std::map<int, std::string> paintings = {
        {20, "絵画【ミサイリスト神話】"},
        {21, "絵画【ビクトリー】"},
        {22, "絵画【ｼｭｰﾃｨﾝｸﾞ･ｽﾀｰ】"},
        {23, "絵画【エウテルペ】"},
        {24, "絵画【夢】"},
        {25, "絵画【エリス】"},
        {26, "絵画【魔女】"},
        {27, "絵画【聖戦士・別れの曲】"},
        {28, "絵画【ガニメデ・シシ】"},
        {99, "林"},
    };
    // The pictures depend on the row number, so a painting moved to another row fails even when
    // its name is unchanged.
    for (const auto& [i, name] : paintings) EXPECT_EQ(t().figure_table[i].name, name);
    // The toy shop sells what the home then shows under the same title.
    const char* home[18] = {home_text_image1,  home_text_image2,  home_text_image3,
                            home_text_image4,  home_text_image5,  home_text_image6,
                            home_text_image7,  home_text_image8,  home_text_image9,
                            home_text_image10, home_text_image11, home_text_image12,
                            home_text_image13, home_text_image14, home_text_image15,
                            home_text_image16, home_text_toy16,   home_text_toy17};
    // Entry i of home belongs to figure row i, so its order must follow the table; the last two,
    // rows 16 and 17, come from the toy texts.
    for (int i = 0; i < 18; ++i) {
        std::string text = home[i];
        // The title is whatever stands before the first carriage return.
        EXPECT_EQ(text.substr(0, text.find('\r')), t().figure_table[i].name) << i;
    }
}

TEST_F(FixedRoles, HomeDescriptionsHaveTheirTitlesAndAFewSentences) {
    const std::vector<std::pair<const char*, std::string>> titled = {
        {home_text_image1, "グーグー"},
        {home_text_image2, "ﾊｼﾞﾒﾛﾎﾞｯﾄ血しぶきver."},
        {home_text_image3, "ビジョン"},
        {home_text_image4, "イチゴ"},
        {home_text_image5, "ｼｭｰﾃｨﾝｸﾞ･ﾌﾗﾜｰ"},
        {home_text_image6, "ハリー中尉"},
        {home_text_image7, "マクベス"},
        {home_text_image8, "ｵｸﾀﾋﾞｱﾝ女王ver."},
        {home_text_image9, "オクタビアン"},
        {home_text_image10, "ロラン"},
        {home_text_image11, "ヂャウ最終形態バージョン"},
        {home_text_image12, "ビクトリー変色前バージョン"},
        {home_text_image13, "オーロラ"},
        {home_text_image14, "ｵｸﾀﾋﾞｱﾝ若き日ver."},
        {home_text_image15, "Ｍ・機械人間ver."},
        {home_text_image16, "ﾊｼﾞﾒﾛﾎﾞｯﾄﾉｰﾏﾙver."},
        {home_text_toy16, "ローズ"},
        {home_text_toy17, "ニュース"},
        {home_text_toy99, "林"},
        {home_text_pic20, "絵画【ミサイリスト神話】"},
        {home_text_pic21, "絵画【ビクトリー】"},
        {home_text_pic22, "絵画【ｼｭｰﾃｨﾝｸﾞ･ｽﾀｰ】"},
        {home_text_pic23, "絵画【エウテルペ】"},
        {home_text_pic24, "絵画【夢】"},
        {home_text_pic25, "絵画【エリス】"},
        {home_text_pic26, "絵画【魔女】"},
        {home_text_pic27, "絵画【聖戦士・別れの曲】"},
        {home_text_pic28, "絵画【ガニメデ・シシ】"},
        {home_text_memory27, "属性のメモリー"},
        {home_text_memory28, "時間のメモリー"},
        {home_text_memory29, "アイテムのメモリー"},
        {home_text_memory30, "星のメモリー"},
        {home_text_memory31, "レベルのメモリー"},
    };
    for (const auto& [text, title] : titled) {
        std::string s = text;
        std::size_t cr = s.find('\r');
        // Without a carriage return there is no title to cut off, and cr + 1 would wrap round to
        // 0.
        ASSERT_NE(cr, std::string::npos) << title;
        EXPECT_EQ(s.substr(0, cr), title);
        std::string story = s.substr(cr + 1);
        // The limits are in CP932 bytes and leave out the title: 50 to 270 bytes are 25 to 135
        // full-width characters.
        EXPECT_GE(sjis_length(story), 50u) << title;
        EXPECT_LE(sjis_length(story), 270u) << title;
        // Checks title, carriage return and story together.
        EXPECT_TRUE(round_trips(s)) << title;
    }
}

TEST_F(FixedRoles, ShellTextsAreOurOwnAndShowable) {
    const char* texts[] = {help_text_map,        help_text_dungeon,    help_text_battle,
                           help_text_attributes, help_text_techniques, help_text_cards_swords,
                           help_text_stars,      help_text_pet,        help_text_score_combo,
                           title_subtitle,       title_release_line,   ending_portrait_0,
                           ending_portrait_1,    ending_portrait_2,    ending_portrait_3};
    // A text passes when it is not empty and consists of characters that CP932 can hold.
    for (const char* s : texts) {
        EXPECT_FALSE(std::string(s).empty());
        EXPECT_TRUE(round_trips(s)) << s;
    }
    // Each portrait text begins with its character's name and a colon.
    EXPECT_EQ(std::string(ending_portrait_0).rfind("ソルディン・スターダンス：", 0), 0u);
    EXPECT_EQ(std::string(ending_portrait_1).rfind("スター・スターダンス：", 0), 0u);
    EXPECT_EQ(std::string(ending_portrait_2).rfind("ラアラ・スターダンス：", 0), 0u);
    EXPECT_EQ(std::string(ending_portrait_3).rfind("ビクトリードール：", 0), 0u);
    // Configuration values, not somebody's real site.
    EXPECT_NE(std::string(ranking_site_address).find(".example.jp/"), std::string::npos);
    EXPECT_NE(std::string(ranking_mail_address).find('@'), std::string::npos);
    EXPECT_NE(std::string(ranking_mail_address).find(".example.jp"), std::string::npos);
}

TEST_F(FixedRoles, AttributeNamesAreDistinct) {
    std::set<std::string> seen;
    for (const std::string& a : t().attribute_names) {
        EXPECT_FALSE(a.empty());
        EXPECT_TRUE(seen.insert(a).second) << a;
    }
}

TEST_F(FixedRoles, QuizAnswersCanBeTypedInFullWidth) {
    for (int i = 0; i < 100; ++i) {
        const Quiz& q = t().quiz_table[i];
        EXPECT_FALSE(q.question.empty()) << i;
        // Needed before the width check, which an empty answer would pass.
        ASSERT_FALSE(q.answer.empty()) << i;
        EXPECT_TRUE(all_full_width(q.answer)) << i << " " << q.answer;
    }
}

TEST_F(FixedRoles, ScrollsEndAndFitThePicture) {
    for (const auto* text : {&t().opening_text, &t().ending_text}) {
        // A line holding just "end" closes the scroll. Lines after it are not checked, and without
        // it the loop below would have no proper stop.
        auto end = std::find(text->begin(), text->end(), std::string("end"));
        ASSERT_NE(end, text->end());
        EXPECT_GE(std::distance(text->begin(), end), 2) << "line 0 is never shown";
        // A line is drawn once, at 20 points across the 690-pixel picture.
        for (auto it = text->begin(); it != end; ++it) EXPECT_LE(sjis_length(*it), 48u) << *it;
    }
}

// story0.dat: 256 entries of a code line and an argument line, CP932 with CR LF.
struct StoryEntry {
    // One step of the story: the code selects the action, and the argument is the text or file
    // name it works on.
    int code;
    std::string argument;
};

// Splits the raw bytes into lines and pairs them up. A file that cannot be opened gives an empty
// list, which the caller's size check catches.
std::vector<StoryEntry> read_story(const std::filesystem::path& file) {
    // Binary mode keeps the CR LF pairs; text mode on Windows would turn them into a bare LF and
    // the search below would find none.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t eol = bytes.find("\r\n", pos);
        // The last line may lack its line end. It then runs to the end of the data, and pos moves
        // past the size, which ends the loop.
        if (eol == std::string::npos) eol = bytes.size();
        // Converted only after splitting. That is sound because neither CR nor LF can be the
        // second byte of a CP932 character.
        lines.push_back(cp932_to_utf8(bytes.substr(pos, eol - pos)));
        pos = eol + 2;
    }
    std::vector<StoryEntry> entries;
    // Takes two lines at a time and drops a single line left over. std::stoi throws when a code
    // line does not begin with a number, so a shifted pair ends the test with an error.
    for (std::size_t i = 0; i + 1 < lines.size() && entries.size() < 256; i += 2)
        entries.push_back({std::stoi(lines[i]), lines[i + 1]});
    return entries;
}

TEST(FixedRolesStory, PlaysThroughToTheEndingScroll) {
    auto story = read_story(dat_dir / "story0.dat");
    ASSERT_EQ(story.size(), 256u);
    // The only file names an entry may use: eight scenes, six faces and thirty pieces of music,
    // plus "not" among the music.
    std::set<std::string> scenes, faces, music;
    for (int n = 1; n <= 8; ++n) scenes.insert("story0_" + std::to_string(n) + ".bmp");
    for (int n = 1; n <= 6; ++n) faces.insert("face" + std::to_string(n) + ".bmp");
    for (int n = 1; n <= 30; ++n) music.insert("mid" + std::to_string(n) + ".mid");
    music.insert("not");
    std::set<int> used;
    std::size_t p = 0;
    // Each entry in turn, as the OK button and the step timer walk it; 6 hands over to the scroll.
    for (; p < story.size() && story[p].code != 6; ++p) {
        const StoryEntry& e = story[p];
        // Recorded before the switch. Code 6 ends the loop first and so does not appear in the
        // set.
        used.insert(e.code);
        switch (e.code) {
        case 0:
            EXPECT_FALSE(e.argument.empty()) << p;
            EXPECT_TRUE(all_full_width(e.argument)) << "typed two bytes at a time: " << p;
            // 204 bytes are six rows of 17 characters at two bytes each.
            EXPECT_LE(sjis_length(e.argument), 204u) << "six rows of 17: " << p;
            break;
        case 1:
            EXPECT_TRUE(scenes.count(e.argument)) << p << " " << e.argument;
            break;
        case 14:
            EXPECT_TRUE(faces.count(e.argument)) << p << " " << e.argument;
            break;
        case 2:
            EXPECT_TRUE(music.count(e.argument)) << p << " " << e.argument;
            break;
        default:
            // 20 and unknown codes stay on their entry, 3 closes the window: the ending never
            // comes.
            FAIL() << "entry " << p << " has code " << e.code;
        }
    }
    // p stops on the entry with code 6; reaching the size means that the walk ran off the end
    // without one.
    EXPECT_LT(p, story.size()) << "no code 6";
    // Codes 0, 1, 2 and 14 must each occur at least once before the scroll, so a story without,
    // say, a single face fails as well.
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 14}));
}

} // namespace
} // namespace verusora
