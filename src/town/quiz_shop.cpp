/*
 * Runs the quiz shop. The list holds questions 0 to the last one allowed, so a row's number is
 * also its index in quiz_table and quiz_solved. A right answer marks the question, adds score and
 * reopens the shop to redraw the rows.
 */
#include "town/quiz_shop.h"

#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/score.h"
#include "shell/sound.h"

#include <string>
#include <vector>

namespace verusora {
namespace {} // namespace

// The steps widen as stars grow: 99 gives 1, 100 gives 2, 499 gives 9, 500 gives 10, 1500 gives 16
// and 9998 gives 24. Exactly 9999 jumps to 28, and anything above lists question 0 alone.
int quiz_last_question(int32_t stars) {
    if (stars > 9999) return 0;
    if (stars == 9999) return 28;
    if (stars < 500) return stars < 100 ? 1 : stars / 50;
    if (stars < 1000) return stars / 100 + 5;
    if (stars < 2000) return stars < 1500 ? 15 : 16;
    return stars / 1000 + 15;
}

void open_quiz_shop(Game& g) {
    MainForm& f = g.form;
    f.spacial_box.hide();
    play_sound(g, sound::click);
    int last = quiz_last_question(g.state.stars);
    f.quiz_about.set_caption("");
    f.quiz_ans.set_caption("");
    std::vector<std::string> rows;
    for (int i = 0; i <= last; ++i)
        rows.push_back("問題" + std::to_string(i) + (g.state.quiz_solved[i] == 1 ? "(済)" : ""));
    f.quiz_list.set_items(std::move(rows));
    f.quiz_box.show();
    f.shop_box.hide();
}

void show_quiz_question(Game& g) {
    int i = g.form.quiz_list.item_index;
    if (i < 0 || i >= static_cast<int>(g.form.quiz_list.items.size())) return;
    g.form.quiz_about.set_caption(g.tables.quiz_table[i].question);
}

void answer_quiz(Game& g) {
    GameState& s = g.state;
    MainForm& f = g.form;
    int i = f.quiz_list.item_index;
    if (i < 0 || i >= static_cast<int>(f.quiz_list.items.size()))
        return refuse(g, "問題が選択されていないよ？");
    if (f.quiz_ans.caption.empty()) return refuse(g, "何も書いてないよ？");
    if (s.quiz_solved[i] == 1) return refuse(g, "そのクイズはもう解答済だよ");
    // The text must match exactly, spaces and character width included.
    if (f.quiz_ans.caption != g.tables.quiz_table[i].answer) return refuse(g, "チガウよー☆");
    play_sound(g, sound::accepted);
    // Set before the list is rebuilt, so the row already carries its solved mark.
    s.quiz_solved[i] = 1;
    static const char* const praise[] = {"正解！！おめでとう☆", "当たり♪やったね☆",
                                         "ビンゴ！すごいね☆"};
    show_message(g, praise[g.random(3)]);
    // Later questions pay more: question 0 gives 10 and question 28 gives 290.
    add_score(g, 10 * i + 10, "");
    open_quiz_shop(g);
    // The rows have just been replaced, so the answered question is selected again.
    f.quiz_list.set_item_index(i);
}

void leave_quiz_shop(Game& g) {
    play_sound(g, sound::click);
    g.form.quiz_box.hide();
    g.form.spacial_box.show();
}

} // namespace verusora
