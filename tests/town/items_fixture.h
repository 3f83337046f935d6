#pragma once
// A started game standing on the map, with helpers to own, pick and use items and to time the
// message line.

#include "started_game.h"

#include "text/cp932.h"
#include "town/items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace verusora::test {

struct ItemsTest : StartedGame {
    void SetUp() override {
        StartedGame::SetUp();
        s.message_delay_ms = 600;
    }

    // Replaces record i of the item table for the test.
    void record(int i, std::string name, int32_t type, int32_t value) {
        g.tables.item_table[i] = {std::move(name), "説明" + std::to_string(i), type, value};
    }
    // Opens the item panel and picks the row that reads `name`.
    void pick(const std::string& name) {
        if (!g.form.item_box.visible) {
            ASSERT_TRUE(fire(g, g.form.items_button, Event::click));
        }
        const auto& rows = g.form.item_list.items;
        auto at = std::find(rows.begin(), rows.end(), name);
        ASSERT_NE(at, rows.end()) << name << " is not listed";
        ASSERT_TRUE(pick_row(g, g.form.item_list, static_cast<int>(at - rows.begin())));
        ASSERT_TRUE(fire(g, g.form.item_list, Event::mouse_down));
        ASSERT_TRUE(fire(g, g.form.item_list, Event::mouse_up));
    }
    void use() { ASSERT_TRUE(fire(g, g.form.item_use, Event::click)); }
    // Owns record i under a fresh name and uses it from the main list.
    void own_and_use(int i, int32_t type, int32_t value) {
        record(i, "試しの品", type, value);
        s.item_owned[i] = 1;
        click(g.form.items_button);
        pick("試しの品");
        use();
    }

    const std::vector<std::string>& messages() const { return fx.platform.messages; }
    int64_t clock() const { return fx.platform.clock_ms; }
    // How long show_message types a text: (n + 1) div 2 + 1 steps of 10 ms.
    static int64_t typing_ms(const std::string& text) {
        return (static_cast<int64_t>(sjis_length(text)) + 1) / 2 * 10 + 10;
    }
};

} // namespace verusora::test
