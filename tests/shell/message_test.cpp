/*
 * Runs messages against a test platform whose clock moves only as the game waits, so typing time
 * and pause can be checked exactly. Each typing step shows one frame and the pause follows the
 * last. Track position sets the pause through text_speed_changed, while other tests write the
 * delay into the state directly.
 */
#include "test_platform.h"

#include "shell/message.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

struct TypingCase {
    std::string text;
    int track_pos;
    std::size_t steps;
    int64_t total_ms;
};

} // namespace

TEST(Message, TypesTwoBytesAStepThenPauses) {
    // Frames are one for the empty start plus one per two bytes begun, 10 ms each: 40 bytes give
    // 21 frames and 210 ms. Positions 0, 7 and 10 then add pauses of 250, 600 and 750 ms.
    const TypingCase cases[] = {
        {"", 7, 1, 10 + 600},
        {"a", 7, 2, 20 + 600},
        {std::string(40, 'x'), 0, 21, 210 + 250},
        {std::string(40, 'x'), 10, 21, 210 + 750},
    };
    for (const TypingCase& c : cases) {
        test::GameFixture fx;
        fx.game->form.e_sp_l.set_track_pos(c.track_pos);
        text_speed_changed(*fx.game);
        if (c.track_pos == 7) {
            EXPECT_EQ(fx.game->state.message_delay_ms, 600);
        }
        show_message(*fx.game, c.text);
        EXPECT_EQ(fx.platform.frames.size(), c.steps) << c.text.size();
        EXPECT_EQ(fx.platform.clock_ms, c.total_ms) << c.text.size();
        EXPECT_EQ(fx.game->form.moji_l.caption, c.text);
        EXPECT_EQ(fx.game->typing_counter, 0);
    }
}

TEST(Message, StepsShowOneFullWidthCharacterMore) {
    test::GameFixture fx;
    fx.game->state.message_delay_ms = 250;
    show_message(*fx.game, "星くず");
    std::vector<std::string> shown;
    for (auto& [ms, caption] : fx.platform.frames) shown.push_back(caption);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "星", "星く", "星くず"}));
    EXPECT_EQ(fx.platform.frames[1].first, 10);
    EXPECT_EQ(fx.platform.messages, std::vector<std::string>{"星くず"});
}

TEST(Message, SlowTypingTakesTenfoldStepsAndALongerPause) {
    test::GameFixture fx;
    fx.game->state.message_delay_ms = 300;
    show_message_slow(*fx.game, "「やあ」");
    // Four full-width characters and the empty start make five frames.
    EXPECT_EQ(fx.platform.frames.size(), 5u);
    EXPECT_EQ(fx.platform.clock_ms, 5 * 100 + 300 + 200);
}

// An edited pause (a day, or anything past the slowest text speed) holds no longer than the
// slowest pace the game sets; a negative one not at all.
TEST(Message, PauseIsHeldToTheSlowestTextSpeed) {
    // The ceiling is 950 ms, so 751 passes unchanged. The 20 ms added below are the two typing
    // steps of "a".
    const std::pair<int32_t, int64_t> cases[] = {{86400000, 750 + 200}, {751, 751}, {-5, 0}};
    for (auto [delay, pause] : cases) {
        test::GameFixture fx;
        fx.game->state.message_delay_ms = delay;
        show_message(*fx.game, "a");
        EXPECT_EQ(fx.platform.clock_ms, 20 + pause) << delay;
    }
}
