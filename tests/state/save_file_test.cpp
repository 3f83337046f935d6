#include "fixture.h"

#include "state/file_error.h"
#include "state/save_file.h"
#include "state/state_fields.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace verusora;

namespace {

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = bytes.find("\r\n", start)) != std::string::npos) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, bytes.size()) << "the file ends with CR LF";
    return lines;
}

// Every saved value different from its neighbours, written through the named members.
GameState distinct_state() {
    GameState s;
    int n = 1;
    for (const StateField& f : saved_fields())
        for (int i = 0; i < f.count; ++i, ++n) {
            FieldRef r = f.at(s, i);
            if (auto* str = std::get_if<std::string*>(&r))
                **str = "名" + std::to_string(n);
            else if (auto* v = std::get_if<int32_t*>(&r))
                **v = n * 1000 - 7;
            else
                *std::get<uint8_t*>(r) = static_cast<uint8_t>(n % 251);
        }
    return s;
}

std::string value_text(FieldRef r) {
    if (auto* str = std::get_if<std::string*>(&r)) return **str;
    if (auto* v = std::get_if<int32_t*>(&r)) return std::to_string(**v);
    return std::to_string(*std::get<uint8_t*>(r));
}

} // namespace

TEST(SaveFile, ReadBackReproducesEverySavedFieldAndNoRuntimeField) {
    GameState original = distinct_state();
    original.hero_name = "リリア・シシ";
    original.money = 2000000000;
    original.score = -33;
    original.extra_enemy_rate = 1;
    original.boss_battle = 1;
    original.alloc_points = 0;
    original.dungeon_distance = 12;
    original.slot(1).name = "敵";

    std::string bytes = save_record_bytes(original);
    GameState loaded;
    TextReader in(bytes, "10.wav");
    read_save_record(loaded, in);

    for (const StateField& f : saved_fields())
        for (int i = 0; i < f.count; ++i)
            ASSERT_EQ(value_text(f.at(loaded, i)), value_text(f.at(original, i)))
                << f.name << "[" << i << "]";
    EXPECT_EQ(loaded.hero_name, "リリア・シシ");
    EXPECT_EQ(loaded.money, 2000000000);
    EXPECT_EQ(loaded.score, -33);
    EXPECT_EQ(loaded.extra_enemy_rate, 30);
    EXPECT_EQ(loaded.boss_battle, 0);
    EXPECT_EQ(loaded.alloc_points, 5);
    EXPECT_EQ(loaded.dungeon_distance, 0);
    EXPECT_EQ(loaded.slot(1).name, "");
}

TEST(SaveFile, LayoutAtItsBoundaries) {
    GameState s;
    s.hero_name = "主";
    s.spirit_name = "精";
    s.luck = 14;
    s.technique_table[0] = 15;
    s.technique_practice(99) = 214 % 256;
    s.map_unlocked[0] = 215 % 256;
    s.map_unlocked[99] = 314 % 256;
    s.item_owned[0] = 1;
    s.item_owned[1280] = 2;
    s.attr_sun = 1596;
    s.max_lifespan = 1612;
    s.figure_owned[0] = 3;
    s.figure_owned[99] = 4;
    s.pet_name = "ヂャウ";
    s.pet_strength = 1714;
    s.plant_growth = 1718;
    s.item_seen[0] = 5;
    s.item_seen[1280] = 6;
    s.message_delay_ms = 3000;
    s.special_gauge = 3005;
    s.score = 3006;
    s.current_class = 7;
    s.class_table[0] = 8;
    s.class_table[199] = 9;
    s.title_flags[0] = 10;
    s.title_flags[9] = 11;
    s.combo = 3218;
    s.kreuz_kills = 3219;
    s.quiz_solved[0] = 12;
    s.quiz_solved[99] = 13;

    std::vector<std::string> lines = lines_of(save_record_bytes(s));
    ASSERT_EQ(lines.size(), 3319u);
    const std::pair<int, std::string> expected[] = {
        {1, "\x8E\xE5"}, {2, "\x90\xB8"},
        {14, "14"},      {15, "15"},
        {214, "214"},    {215, "215"},
        {314, "58"},     {315, "1"},
        {1595, "2"},     {1596, "1596"},
        {1612, "1612"},  {1613, "3"},
        {1712, "4"},     {1713, "\x83\x61\x83\x83\x83\x45"},
        {1714, "1714"},  {1718, "1718"},
        {1719, "5"},     {2999, "6"},
        {3000, "3000"},  {3005, "3005"},
        {3006, "3006"},  {3007, "7"},
        {3008, "8"},     {3207, "9"},
        {3208, "10"},    {3217, "11"},
        {3218, "3218"},  {3219, "3219"},
        {3220, "12"},    {3319, "13"},
    };
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
}

TEST(SaveFile, ByteFieldsTakeTheLowEightBits) {
    std::string bytes = save_record_bytes(*std::make_unique<GameState>());
    std::vector<std::string> lines = lines_of(bytes);
    lines[14] = "257";  // level of technique 0
    lines[3006] = "-1"; // current_class
    std::string edited;
    for (const std::string& l : lines) edited += l + "\r\n";
    GameState s;
    TextReader in(edited, "10.wav");
    read_save_record(s, in);
    EXPECT_EQ(s.technique_table[0], 1);
    EXPECT_EQ(s.current_class, 255);
}

TEST(SaveFile, HandEditedBytesSurviveALoadAndASave) {
    GameState s;
    std::string bytes = save_record_bytes(s);
    std::string odd_name = "\x83\x8A\xFF\x81"; // valid character, then bytes that are not CP932
    bytes = odd_name + bytes.substr(bytes.find("\r\n"));
    GameState loaded;
    TextReader in(bytes, "10.wav");
    read_save_record(loaded, in);
    EXPECT_EQ(save_record_bytes(loaded), bytes);
}

TEST(SaveFile, InterruptedSaveLeavesTheOldSaveIntact) {
    test::TempDir dir;
    std::filesystem::path file = save_file_path(dir.path());
    GameState old_state;
    old_state.hero_name = "旧";
    write_save_file(old_state, file);
    std::string before = test::file_text(file);

    GameState new_state;
    new_state.hero_name = "新";
    EXPECT_THROW(write_save_file(new_state, file, [] { throw file_error("interrupted"); }),
                 file_error);
    EXPECT_EQ(test::file_text(file), before);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(SaveFile, UnwritableFolderIsAnErrorAndWritesNoReport) {
    test::TempDir dir;
    std::filesystem::remove_all(dir.dat());
    GameState s;
    Tables t;
    EXPECT_THROW(save_game(s, t, dir.path()), file_error);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "投稿用.txt"));
}

TEST(SaveFile, SaveGameWritesTheReportBeside) {
    test::TempDir dir;
    GameState s;
    s.hero_name = "リリア";
    Tables t;
    save_game(s, t, dir.path());
    EXPECT_EQ(lines_of(test::file_text(save_file_path(dir.path()))).size(), 3319u);
    EXPECT_EQ(lines_of(test::file_text(dir.path() / "投稿用.txt")).size(), 8u);
}
