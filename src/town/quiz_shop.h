#pragma once
// The quiz shop: the more stars, the more questions; a right answer marks its question solved
// for good and adds to the score.

#include "shell/game.h"

namespace verusora {

// The last question listed for the hero's stars (questions 0..b are listed).
int quiz_last_question(int32_t stars);

void open_quiz_shop(Game& g);     // map21; also rebuilds the list after a right answer
void show_quiz_question(Game& g); // quiz_list click
void answer_quiz(Game& g);        // answer_quiz_button
void leave_quiz_shop(Game& g);    // leave_quiz_shop_button

} // namespace verusora
