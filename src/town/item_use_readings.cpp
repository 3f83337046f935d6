/*
 * Handles items that are read or heard. They return nullopt and so stay owned for another use,
 * with one exception: the score whose value is piano_master_score grants a title and is spent.
 */
#include "shell/message.h"
#include "shell/score.h"
#include "shell/sound.h"
#include "state/ids.h"
#include "town/item_use_families.h"

#include <string>

namespace verusora {
namespace {

constexpr int32_t piano_master_score = 77; // the score that grants the title

ItemResult play_score(Game& g, const Item& item) {
    GameState& s = g.state;
    if (item.value == piano_master_score) {
        // With the title already held, nullopt keeps a further copy of this score from being
        // spent.
        if (s.title_flags[title_slot::piano_master] == 1) {
            show_message(g, "なにも起きなかった。");
            return std::nullopt;
        }
        show_message(g, "どこからともなく声が聞こえる・・・・");
        show_message(g, "ﾚﾝ･ｵｸﾙ「我が思いを聞き入れよ・・・・・！」");
        show_message(g, "称号【ピアノマスター】を受諾した！！！」");
        s.title_flags[title_slot::piano_master] = 1;
        add_score(g, 1000, "ExtraCode!");
        // An empty string rather than nullopt: the item is spent, though no further text is left
        // to show.
        return std::string();
    }
    show_message(g,
                 "ﾋﾟｱﾆｽﾄ･ﾚﾝ･ｵｸﾙの演奏がどこからともなく聞こえる････\r" + item.name + "の曲だ････");
    // The item's value selects the file, so 5 plays mid5.mid. With music off only a notice
    // appears, and the score is kept either way.
    if (s.bgm_on == 1)
        play_music(g, "mid" + std::to_string(item.value) + ".mid");
    else
        show_message(g, "（現在音楽ＯＦＦ状態になっています）");
    return std::nullopt;
}

} // namespace

ItemResult use_reading_item(Game& g, const Item& item) {
    switch (item.type) {
    case item_type::figure:
        show_message(g, item.name +
                            "のフィギュアだ････いざと言うときにこの人形が助けに来てくれればいいね");
        return std::nullopt;
    case item_type::music_score:
        return play_score(g, item);
    case item_type::quotation: {
        // A number past the seven texts has nothing to read.
        std::string text = quotation_text(item.value);
        if (!text.empty()) show_message(g, text);
        return std::nullopt;
    }
    default: // 23: a keepsake
        show_message(g, "何も起きなかった････");
        return std::nullopt;
    }
}

} // namespace verusora
