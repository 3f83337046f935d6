#include "shell/start_up.h"

#include "shell/drawing.h"
#include "shell/events.h"
#include "shell/sound.h"
#include "state/load.h"
#include "state/save_file.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace verusora {
namespace {

using Load = std::pair<Control*, const char*>;

// Start-up's pictures: each file's header is read now, its pixels once first needed.
struct StartLoads {
    Game& g;
    LaterLoads later;
    bool operator()(Control& c, const std::string& file) {
        return load_picture_later(g, c, file, later);
    }
};

// A group of pictures: the first file that fails ends the group.
void load_group(StartLoads& load, std::initializer_list<Load> loads) {
    for (auto [c, file] : loads)
        if (!load(*c, file)) return;
}

// The home's pictures, then the ending's: a failing file ends the loads that follow it.
void load_home_pictures(StartLoads& load, MainForm& f) {
    for (int i = 0; i < 10; ++i)
        if (!load(f.home_images[i], "unit19.bmp")) return;
    for (int i = 10; i < 16; ++i)
        if (!load(f.home_images[i], "boss" + std::to_string(i + 3) + ".bmp")) return;
    for (auto [c, file] :
         {Load{&f.toy16, "toy16.bmp"}, Load{&f.toy17, "toy17.bmp"}, Load{&f.toy99, "toy99.bmp"}})
        if (!load(*c, file)) return;
    for (Control& p : f.paintings)
        if (!load(p, "pic_box.bmp")) return;
    for (int i = 0; i < 5; ++i)
        if (!load(f.memories[i], "em" + std::to_string(27 + i) + ".bmp")) return;
    load(f.end_cg, "title.bmp");
}

void move_panels(MainForm& f) {
    for (Control* c :
         {&f.end_box, &f.help_box, &f.star_box, &f.start_box, &f.open_box, &f.my_box, &f.p_box})
        c->move_to(0, 0);
    f.item_box.move_to(360, 0);
    for (Control* c : {&f.yado_box, &f.dougu_box, &f.card_box, &f.ken_box, &f.aiko_box, &f.quiz_box,
                       &f.toy_box, &f.wat_box})
        c->move_to(156, 0);
    f.spacial_box.move_to(360, 52);
    f.name_box.move_to(144, 152);
}

void load_pictures(Game& g) {
    MainForm& f = g.form;
    StartLoads load{g, {}};
    load_group(load, {{&f.cg, "map.bmp"}, {&f.cg_bak, "map.bmp"}});
    load_group(load, {{&f.bak, "unit19.bmp"},
                      {&f.bak2, "unit19.bmp"},
                      {&f.bak3, "unit19.bmp"},
                      {&f.bak4, "unit19.bmp"},
                      {&f.bak5, "char-1.bmp"},
                      {&f.jau_cg, "jau.bmp"}});
    load_group(load, {{&f.bakmap, "map.bmp"}});
    load_group(load, {{&f.f_bak, "f.bmp"}});
    if (load(f.cg_f, "boss13.bmp")) {
        f.cg_f.edit_picture()->resize(160, 160, 0x008080);
        f.cg_f.set_size(160, 160);
    }
    load_home_pictures(load, f);
}

// Tile k of the figure strip into home_images[k], k = 0..9.
void copy_figure_tiles(MainForm& f) {
    if (f.f_bak.picture.empty()) return;
    for (int k = 0; k < 10; ++k) {
        auto target = f.home_images[k].edit_picture();
        if (target->width != 64 || target->height != 64) target->resize(64, 64);
        stretch_copy(f.f_bak.picture, {64 * k, 0, 64 * k + 64, 64}, *target, {0, 0, 64, 64});
    }
}

void create_main_window(Game& g) {
    MainForm& f = g.form;
    bool loaded = false;
    run_guarded(g, [&] {
        load_game(g.state, g.tables, g.files(), g.random);
        loaded = true;
    });
    if (!loaded) return;
    g.state.hero_name.clear();
    g.state.money = 0;
    move_panels(f);
    load_pictures(g);
    copy_figure_tiles(f);
    f.mark.move_to(-100, -100);
    f.mark2.move_to(-100, -100);
    f.width = 717;
    f.height = 422;
    f.client_width = 711;
    f.client_height = 395;
    f.touch();
    play_music(g, "claping.mid");
    f.point_add_l.set_caption("");
    // The save and, relative to it, where the recordings of play go: one line of the help.
    const GameFiles files = g.files();
    f.save_path_l.set_caption(
        "セーブ：" + files.save.string() + "（記録：" +
        files.recordings().lexically_relative(files.save.parent_path()).string() + "/）");
    f.rank_text[0].set_caption(report_place_text(g));
    g.state.extra_enemy_rate = 30;
}

} // namespace

std::string report_place_text(const Game& g) {
    const GameFiles files = g.files();
    const std::string folder = files.report.parent_path().string();
    // The report is written where the save's player data lives, not always beside the program.
    const std::string where = g.data_dir.empty()
                                  ? "このソフトが入っているフォルダ（" + folder + "）"
                                  : "データフォルダ（" + folder + "）";
    return where +
           "に「投稿用.txt」というファイルが作成されるので、書きこみやメールの場合は、それをコピー"
           "してペーストして利用してください★よくわからないという人は、普通に書きこみしてね。";
}

void start_up(Game& g) {
    remove_stale_save_temps(g.files());
    // Whatever fails in the creation step ends it with the error box, as a failed load does.
    run_guarded(g, [&] { create_main_window(g); });
    g.form.set_visible(true);
    // The story window is created hidden, its scene painted black.
    Control& scene = g.form2.map_cg;
    fill_rect(*scene.edit_picture(), {0, 0, scene.width, scene.height}, 0x000000);
    g.form2.set_visible(false);
}

} // namespace verusora
