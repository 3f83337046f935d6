// The byte tables' equality: the word-wise comparison the WebAssembly build uses must find a
// single differing byte anywhere, at every block edge and in the tail.
#include "state/byte_table.h"
#include "state/game_state.h"

#include <gtest/gtest.h>

#include <vector>

using namespace verusora;

TEST(ByteTable, WordWiseComparisonFindsEveryDifference) {
    for (std::size_t n : {0u, 1u, 10u, 31u, 32u, 33u, 64u, 100u, 1281u}) {
        std::vector<uint8_t> a(n), b(n);
        for (std::size_t i = 0; i < n; ++i) a[i] = b[i] = static_cast<uint8_t>(i * 7);
        EXPECT_TRUE(same_bytes_by_words(a.data(), b.data(), n)) << n;
        for (std::size_t at = 0; at < n; ++at) {
            b[at] ^= 0x80;
            EXPECT_FALSE(same_bytes_by_words(a.data(), b.data(), n)) << n << " at " << at;
            b[at] ^= 0x80;
        }
    }
}

TEST(ByteTable, StateEqualitySeesEachTable) {
    GameState a, b;
    EXPECT_EQ(a, b);
    for (auto* table : {&b.item_owned, &b.item_seen}) {
        (*table)[1280] = 1;
        EXPECT_NE(a, b);
        (*table)[1280] = 0;
    }
    b.title_flags[9] = 1;
    EXPECT_NE(a, b);
}
