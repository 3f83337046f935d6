/*
 * Checks the save record from end to end: states are written to bytes in memory, edited or cut
 * there and read back through a TextReader, and the last tests go on to real files in a temporary
 * folder. The expected format is 3319 lines in CP932, each closed by CR LF, where only a line's
 * position says which field it holds. The helpers at the top build the states and the edited
 * texts. Line numbers in the layout and error cases count from 1, while the vectors of lines count
 * from 0.
 */
#include "fixture.h"

#include "state/file_error.h"
#include "state/save_file.h"
#include "state/save_ranges.h"
#include "state/state_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace verusora;

namespace {

// Splits at CR LF only, so a bare CR or LF stays inside its line. Text after the last CR LF is not
// returned; the expectation at the end reports it, because start then falls short of the size.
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

// Every saved value different from its neighbours and within its field's range, written
// through the named members.
GameState distinct_state() {
    GameState s;
    int n = 1;
    for (const StateField& f : saved_fields())
        for (int i = 0; i < f.count; ++i, ++n) {
            // The FieldRef holds a pointer into s, so writing through it fills the state in place.
            // Strings leave the loop body before a range is asked for, since the range lookup
            // below is dereferenced unchecked.
            FieldRef r = f.at(s, i);
            if (auto* str = std::get_if<std::string*>(&r)) {
                **str = "名" + std::to_string(n);
                continue;
            }
            ValueRange range = *saved_range(f, i, r);
            // The remainder stays below span, and span is no larger than the number of values in
            // the range, so v cannot pass range.hi. For a range of 0 to 255 the span is 256: n = 1
            // gives 993 % 256 = 225 and n = 2 gives 1993 % 256 = 201.
            int64_t span = std::min<int64_t>(range.hi - range.lo, 1 << 30) + 1;
            int64_t v = range.lo + (int64_t{n} * 1000 - 7) % span;
            if (auto* i32 = std::get_if<int32_t*>(&r))
                **i32 = static_cast<int32_t>(v);
            else
                *std::get<uint8_t*>(r) = static_cast<uint8_t>(v);
        }
    return s;
}

// The new-game record: a save the game itself writes.
GameState new_game_state() {
    GameState s;
    Random random(1);
    new_game_record(s, random);
    return s;
}

// The save's lines joined with CR LF, after `edit` changed them.
std::string edited_save(const std::function<void(std::vector<std::string>&)>& edit) {
    GameState s = new_game_state();
    std::vector<std::string> lines = lines_of(save_record_bytes(s));
    // The edit sees lines without their ends, and the loop below gives each one its CR LF again.
    // Replacing an element therefore changes one value and leaves the line structure whole.
    edit(lines);
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

// Brings the three kinds of field to one comparable form. The byte goes through to_string, so 65
// becomes "65" and not the letter A.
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
    // From here on the fields are runtime ones that the record must not carry. Each gets a value
    // unlike the one expected after the load, such as 1 against 30 for extra_enemy_rate, so a
    // field that slipped into the save would show.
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

TEST(SaveFile, TheGamesOwnExtremesLoad) {
    std::string bytes = edited_save([](std::vector<std::string>& l) {
        l[14] = "255";        // level of technique 0: pair 0 carries anything
        l[2999] = "750";      // message_delay_ms at the slowest text speed
        l[3003] = "999999";   // play_time at its cap
        l[3006] = "7";        // current_class
        l[3009] = "5";        // class 1 at ＭＡＸ
        l[3010] = "30";       // and full experience
        l[3218] = "240";      // kreuz_kills
        l[2] = "-2147483648"; // hero_hp: the refresh clamps it, so any number
    });
    GameState s;
    TextReader in(bytes, "10.wav");
    read_save_record(s, in);
    EXPECT_EQ(s.technique_table[0], 255);
    EXPECT_EQ(s.message_delay_ms, 750);
    EXPECT_EQ(s.current_class, 7);
    EXPECT_EQ(s.class_level(1), 5);
    EXPECT_EQ(s.hero_hp, INT32_MIN);
}

// Damage of every kind stops the load at the first bad line, which the error names; the
// fields before it keep what was read, the bad value is not stored.
TEST(SaveFile, DamagedSaveIsRefusedAtItsFirstBadLine) {
    std::string good = save_record_bytes(*std::make_unique<GameState>(new_game_state()));
    // Takes the line number counted from 1, the same number the error is expected to name.
    auto with = [](int line, const std::string& text) {
        return edited_save([=](std::vector<std::string>& l) { l[line - 1] = text; });
    };
    // Keeps the first `lines` lines with their ends. The count must not exceed the lines in good,
    // because a failed find would wrap around when 2 is added.
    auto cut_after = [&](int lines) {
        std::size_t p = 0;
        for (int k = 0; k < lines; ++k) p = good.find("\r\n", p) + 2;
        return good.substr(0, p);
    };
    // The search resumes after the inserted text, so a replacement is not scanned again.
    auto replace_all = [&](const std::string& from, const std::string& to) {
        std::string b = good;
        for (std::size_t p = 0; (p = b.find(from, p)) != std::string::npos; p += to.size())
            b.replace(p, from.size(), to);
        return b;
    };
    // The save is read more strictly than TextReader reads by itself: that class accepts LF alone
    // and skips empty lines before a number. Here an empty number line has to be an error, or each
    // later value would be taken from the line after its own.
    const struct {
        const char* what;
        std::string bytes;
        int line;
    } cases[] = {
        {"cut after a whole line", cut_after(2000), 2001},
        {"cut inside the last line end", good.substr(0, good.size() - 1), 3319},
        {"cut inside a two-byte character", good.substr(0, 3), 1},
        {"empty file", "", 1},
        {"CR-only line ends", replace_all("\r\n", "\r"), 1},
        {"LF-only line ends", replace_all("\r\n", "\n"), 1},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + good, 1},
        {"empty number line", with(5, ""), 5},
        {"class past the table", with(3007, "200"), 3007},
        {"class beyond a byte", with(3007, "-1"), 3007},
        {"message pause of a day", with(3000, "86400000"), 3000},
        {"byte above 255", with(15, "256"), 15},
        {"flag of 2", with(215, "2"), 215},
        {"figure state 3", with(1613, "3"), 1613},
        {"class level past ＭＡＸ", with(3010, "6"), 3010},
        {"negative count", with(3001, "-1"), 3001},
        {"play time past its cap", with(3004, "1000000"), 3004},
        {"spirit effect past its texts", with(8, "100"), 8},
    };
    for (const auto& c : cases) {
        GameState s = new_game_state();
        s.hero_name = "前";
        TextReader in(c.bytes, "dat/10.wav");
        try {
            read_save_record(s, in);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const file_error& e) {
            std::string want = "dat/10.wav の " + std::to_string(c.line) + " 行目";
            EXPECT_NE(std::string(e.what()).find(want), std::string::npos)
                << c.what << ": " << e.what();
        }
        // The state was in range before the load, so a field out of range now could only be a
        // refused value that was stored anyway.
        EXPECT_EQ(first_out_of_range(s).field, nullptr) << c.what;
        EXPECT_EQ(s.hero_name, c.line > 1 ? "リリア・シシ" : "前") << c.what;
    }
}

TEST(SaveFile, HandEditedBytesSurviveALoadAndASave) {
    GameState s = new_game_state();
    std::string bytes = save_record_bytes(s);
    // The name ends in 0x81, a lead byte, directly before the CR LF. The round trip holds only if
    // that byte is not paired with the CR and the undefined 0xFF is kept as it is.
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
    // The callback throws in place of a real failure during the save. The exception has to reach
    // the caller, with the old file still holding its bytes.
    EXPECT_THROW(write_save_file(new_state, file, [] { throw file_error("interrupted"); }),
                 file_error);
    EXPECT_EQ(test::file_text(file), before);
    // A temporary file left in the save folder would fail here, since only the save itself may
    // remain.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path().filename(), "10.wav") << "left behind";
}

TEST(SaveFile, UnwritableFolderIsAnErrorAndWritesNoReport) {
    test::TempDir dir;
    // Only the dat folder goes away, so the report's own folder can still be written. The missing
    // report then shows that a failed save ends save_game before the report is made.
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
    // The report's rare item line can hold a bare CR, which lines_of does not count as a line end,
    // so the total is 8.
    EXPECT_EQ(lines_of(test::file_text(dir.path() / "投稿用.txt")).size(), 8u);
}
