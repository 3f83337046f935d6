#include "state/save_file.h"

#include "state/reset.h"
#include "state/score_report.h"
#include "state/state_fields.h"

namespace verusora {

std::filesystem::path save_file_path(const std::filesystem::path& game_dir) {
    return game_dir / "dat" / "10.wav";
}

void read_save_record(GameState& s, TextReader& in) {
    for (const StateField& f : saved_fields())
        for (int i = 0; i < f.count; ++i) in.read_into(f.at(s, i));
}

std::string save_record_bytes(GameState& s) {
    TextWriter out;
    for (const StateField& f : saved_fields())
        for (int i = 0; i < f.count; ++i) out.write_from(f.at(s, i));
    return out.bytes();
}

void write_save_file(GameState& s, const std::filesystem::path& file,
                     const std::function<void()>& before_commit) {
    write_file_atomically(file, save_record_bytes(s), before_commit);
}

void save_game(GameState& s, const Tables& t, const GameFiles& files) {
    write_save_file(s, files.save);
    write_score_report(s, t, files.report);
}

void new_game_record(GameState& s, Random& random) {
    reset_game(s, random);
    s.hero_hp = s.hero_max_hp;
    s.hero_mp = s.hero_max_mp;
}

} // namespace verusora
