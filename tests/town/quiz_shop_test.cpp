/*
 * Opens the quiz shop through map21 and follows a question from the list to an answer that is
 * refused or pays. The star count decides how far the list reaches at the moment of opening, so
 * SetUp fixes stars, questions and solved marks before its click. The outcome of an answer is read
 * from the last message, the sound, the score and quiz_solved.
 */
#include "started_game.h"

#include "shell/events.h"
#include "shell/start_up.h"
#include "town/quiz_shop.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

TEST(QuizList, LastQuestionByStars) {
    // The pairs sit on both sides of the steps: 149 stars still give 2, and 150 give 3. The result
    // is the index of the last question, so 1 means questions 0 and 1.
    const std::pair<int32_t, int> cases[] = {
        {-3, 1},    {0, 1},     {99, 1},    {100, 2},   {149, 2},   {150, 3},
        {499, 9},   {500, 10},  {599, 10},  {600, 11},  {999, 14},  {1000, 15},
        {1499, 15}, {1500, 16}, {1999, 16}, {2000, 17}, {2999, 17}, {3000, 18},
        {8999, 23}, {9000, 24}, {9998, 24}, {9999, 28}, {10000, 0},
    };
    for (auto [stars, last] : cases) EXPECT_EQ(quiz_last_question(stars), last) << stars;
}

struct QuizShop : test::StartedGame {
    Control& list = g.form.quiz_list;
    void SetUp() override {
        start(g.form.spacial_box);
        s.score = 0;
        s.quiz_solved.fill(0);
        s.stars = 260;
        for (int i = 0; i < 100; ++i)
            g.tables.quiz_table[i] = {"問い" + std::to_string(i), "こたえ" + std::to_string(i)};
        g.tables.quiz_table[5].answer = "ＡＢＣ";
        s.quiz_solved[2] = 1;
        ASSERT_TRUE(fire(g, g.form.map21, Event::click));
    }
    // A negative row leaves the selection alone, which serves both to answer with nothing picked
    // and to answer the same row twice.
    void answer(int row, const std::string& text) {
        if (row >= 0) pick_row(g, list, row);
        edit_text(g, g.form.quiz_ans, text);
        fire(g, g.form.answer_quiz_button, Event::click);
    }
    const std::string& last_message() const { return fx.platform.messages.back(); }
};

TEST_F(QuizShop, OpeningListsTheQuestionsForTheStars) {
    EXPECT_TRUE(g.form.quiz_box.visible);
    EXPECT_FALSE(g.form.spacial_box.visible);
    EXPECT_EQ(list.items,
              (std::vector<std::string>{"問題0", "問題1", "問題2(済)", "問題3", "問題4", "問題5"}));
    EXPECT_EQ(list.item_index, -1);
    pick_row(g, list, 4);
    EXPECT_EQ(g.form.quiz_about.caption, "問い4");

    fire(g, g.form.leave_quiz_shop_button, Event::click);
    EXPECT_FALSE(g.form.quiz_box.visible);
    EXPECT_TRUE(g.form.spacial_box.visible);
    s.stars = 50;
    fire(g, g.form.map21, Event::click);
    EXPECT_EQ(list.items, (std::vector<std::string>{"問題0", "問題1"}));
    EXPECT_EQ(g.form.quiz_about.caption, "");
}

TEST_F(QuizShop, RefusalsInOrder) {
    struct Case {
        int row;
        std::string text, message;
    };
    // Row 2 gets its right answer, so its solved mark is what refuses it. The last two rows show
    // that character width and a trailing space count in the comparison.
    const Case cases[] = {
        {-1, "ＡＢＣ", "問題が選択されていないよ？"},
        {5, "", "何も書いてないよ？"},
        {2, "こたえ2", "そのクイズはもう解答済だよ"},
        {5, "ABC", "チガウよー☆"},
        {5, "ＡＢＣ ", "チガウよー☆"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        list.set_item_index(-1);
        answer(c.row, c.text);
        EXPECT_EQ(last_message(), c.message);
        EXPECT_EQ(fx.platform.sounds.back(), "0:off1.wav");
    }
    EXPECT_EQ(s.quiz_solved[5], 0);
    EXPECT_EQ(s.score, 0);
}

TEST_F(QuizShop, ARightAnswerScoresAndMarksTheQuestion) {
    g.random.force(1);
    answer(5, "ＡＢＣ");
    EXPECT_EQ(fx.platform.messages.back(), "当たり♪やったね☆");
    EXPECT_EQ(s.quiz_solved[5], 1);
    EXPECT_EQ(s.score, 66); // 60 and a tenth
    EXPECT_EQ(list.items[5], "問題5(済)");
    EXPECT_EQ(list.item_index, 5);
    EXPECT_EQ(g.form.quiz_ans.caption, "");
    EXPECT_EQ(fx.platform.sounds.back(), "0:1.wav");
    // Row 5 is still selected after the win, so the right text typed again meets the solved mark
    // and scores nothing.
    answer(-1, "ＡＢＣ");
    EXPECT_EQ(last_message(), "そのクイズはもう解答済だよ");
    EXPECT_EQ(s.score, 66);
}

} // namespace
