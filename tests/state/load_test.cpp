/*
 * Loads tables and saves from scratch folders, most of them filled from sample_tables and then
 * damaged in one place. The sample values name their own table, record and field, so a test can
 * tell what was read and what was left alone. load_tables stores into its target as it reads, in a
 * fixed order, so a failure keeps what came before it. load_game reads the save first and goes on
 * to the tables only if that worked.
 */
#include "fixture.h"

#include "state/load.h"
#include "state/save_file.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace verusora;

namespace {

void overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

TEST(LoadTables, ReadsEveryTableInItsLayout) {
    test::TempDir dir;
    Tables written = test::sample_tables();
    test::write_tables(written, dir.dat());
    Tables t;
    load_tables(t, dir.dat());
    // High record numbers are used because a wrong field or record count in an earlier part of a
    // file would shift them. Record 512, field 3 reads 512 * 10 + 3 = 5123.
    EXPECT_EQ(t.name_list[300], "name_list 300 0");
    EXPECT_EQ(t.technique_level_table[512].power, "technique_level_table 512 2");
    EXPECT_EQ(t.technique_level_table[512].mp_cost, 5123);
    EXPECT_EQ(t.item_table[1280].value, 12803);
    EXPECT_EQ(t.figure_table[99].price, 991);
    EXPECT_EQ(t.figure_table[99].description, "figure_table 99 2");
    EXPECT_EQ(t.quiz_table[99].answer, "quiz_table 99 1");
    EXPECT_EQ(t.ending_text[255], "ending_text 255 0");
}

TEST(LoadTables, FirstFailureStopsAndLaterTablesKeepTheirValues) {
    test::TempDir dir;
    Tables written = test::sample_tables();
    // Marks the bad record itself: its name stands before the damaged line and must still arrive.
    written.technique_level_table[3].name = "new";
    test::write_tables(written, dir.dat());
    // magic.dat: record 3's MP cost (line 16) holds a number followed by letters.
    std::string magic = test::file_text(dir.dat() / "magic.dat");
    std::size_t pos = 0;
    for (int line = 1; line < 16; ++line) pos = magic.find("\r\n", pos) + 2;
    // Replaces the text up to the line end but keeps the CRLF, so the later lines do not move.
    magic.replace(pos, magic.find("\r\n", pos) - pos, "12abc");
    overwrite(dir.dat() / "magic.dat", magic);

    Tables t;
    // Values that can only survive if nothing is stored after the failure: the next record of the
    // same table, and two tables that load later.
    t.technique_level_table[4].name = "old";
    t.technique_names[0] = "old";
    t.ending_text[0] = "old";
    EXPECT_THROW(load_tables(t, dir.dat()), file_error);
    EXPECT_EQ(t.enemy_job_names[99], "enemy_job_names 99 0"); // before the failure
    EXPECT_EQ(t.technique_level_table[3].name, "new");        // read up to the bad line
    EXPECT_EQ(t.technique_level_table[4].name, "old");
    EXPECT_EQ(t.technique_names[0], "old");
    EXPECT_EQ(t.ending_text[0], "old");
}

TEST(LoadTables, ShortFileReadsEmptyStringsAndZeros) {
    test::TempDir dir;
    Tables written = test::sample_tables();
    test::write_tables(written, dir.dat());
    overwrite(dir.dat() / "f.dat", "\xCD\xDE\xB1\r\n"); // ﾍﾞｱ
    overwrite(dir.dat() / "name.dat", "");
    // The target starts out filled, so the empty strings and zeros below prove that a file that
    // has run out overwrites the old values.
    Tables t = test::sample_tables();
    load_tables(t, dir.dat());
    EXPECT_EQ(t.name_list[0], "");
    EXPECT_EQ(t.figure_table[0].name, "ﾍﾞｱ");
    EXPECT_EQ(t.figure_table[0].price, 0);
    EXPECT_EQ(t.figure_table[99].description, "");
    EXPECT_EQ(t.quiz_table[0].question, "quiz_table 0 0"); // the files after it still load
}

TEST(LoadTables, MissingFileIsAnError) {
    test::TempDir dir;
    Tables written = test::sample_tables();
    test::write_tables(written, dir.dat());
    std::filesystem::remove(dir.dat() / "zoku.dat");
    Tables t;
    // figure_table loads before the missing file and is filled; quiz_table is not reached and
    // stays empty.
    EXPECT_THROW(load_tables(t, dir.dat()), file_error);
    EXPECT_EQ(t.figure_table[0].name, "figure_table 0 0");
    EXPECT_EQ(t.quiz_table[0].question, "");
}

TEST(LoadGame, MissingSaveStartsFromANewGameAndStillLoadsTheTables) {
    test::TempDir dir;
    Tables written = test::sample_tables();
    test::write_tables(written, dir.dat());
    GameState s;
    Tables t;
    Random random(1);
    load_game(s, t, dir.path(), random);
    EXPECT_EQ(s.hero_name, "リリア・シシ");
    EXPECT_EQ(s.hero_hp, 60);
    EXPECT_EQ(s.message_delay_ms, 600);
    // Item 230 is the one item a new game owns.
    EXPECT_EQ(s.item_owned[230], 1);
    EXPECT_EQ(t.ending_text[1], "ending_text 1 0");
}

TEST(LoadGame, DamagedSaveFailsWithoutReadingTheTables) {
    test::TempDir dir;
    Tables written = test::sample_tables();
    test::write_tables(written, dir.dat());
    // name, spirit name, HP, then an MP line that is not a number
    overwrite(save_file_path(dir.path()), "\x8E\xE5\r\n\r\n42\r\nx\r\n");

    GameState s;
    Tables t;
    Random random(1);
    EXPECT_THROW(load_game(s, t, dir.path(), random), file_error);
    // The two bytes 8E E5 in the file are this character in Shift_JIS, so the text is decoded on
    // reading.
    EXPECT_EQ(s.hero_name, "主"); // read before the bad line
    EXPECT_EQ(s.hero_hp, 42);
    EXPECT_EQ(t.name_list[0], "");
    // The damaged file must still be there unchanged; a failed load may not replace it with a new
    // record.
    EXPECT_EQ(test::file_text(save_file_path(dir.path())).substr(0, 2), "\x8E\xE5");
}

TEST(LoadGame, ShippedGameFolderLoads) {
    GameState s;
    Tables t;
    Random random(1);
    load_game(s, t, std::filesystem::path(GAME_DIR), random);
    EXPECT_EQ(s.hero_name, "リリア・シシ");
    EXPECT_EQ(s.spirit_name, "ヘビの子");
    EXPECT_EQ(s.hero_hp, s.hero_max_hp);
    EXPECT_FALSE(t.attribute_names[0].empty());
}

TEST(LoadGame, DamagedSaveErrorNamesTheLineAndTheBackupAndTouchesNothing) {
    test::TempDir dir;
    Tables written = test::sample_tables();
    test::write_tables(written, dir.dat());
    std::filesystem::path save = save_file_path(dir.path());
    GameState s;
    Random random(1);
    // Starts from a complete written save, so that the damaged line has its real line number.
    new_game_record(s, random);
    write_save_file(s, save);
    write_save_file(s, save); // the first becomes the backup
    std::string damaged = test::file_text(save);
    // Searching with both line ends matches a line that is exactly 600, and the + 2 steps over the
    // first CRLF. The new value is a well-formed number that the load rejects for this field, and
    // the number of lines does not change.
    damaged.replace(damaged.find("\r\n600\r\n") + 2, 3, "9999999"); // message_delay_ms
    overwrite(save, damaged);

    Tables t;
    try {
        load_game(s, t, dir.path(), random);
        // Reached only if nothing was thrown.
        FAIL() << "loaded";
    } catch (const file_error& e) {
        std::string text = e.what();
        EXPECT_NE(text.find(save.string() + " の 3000 行目"), std::string::npos) << text;
        EXPECT_NE(text.find(save_backup_path(save).string()), std::string::npos) << text;
    }
    EXPECT_EQ(test::file_text(save), damaged);
    EXPECT_EQ(t.name_list[0], "");
}
