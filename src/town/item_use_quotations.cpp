#include "town/item_use_families.h"

#include <array>

namespace verusora {
namespace {

// Passages the game's books and letters hold, written for this game.
constexpr std::array<const char*, 7> quotations = {
    // 0: the letter from home
    "「星はね、数えるものじゃなくて、返すものなんだよ。\rつかれたら、やどやで一晩ぐっすり"
    "おやすみ。\rおばあちゃんより」",
    // 1: the star map
    "『星の地図』より\r「地図にない星は、まだ誰にも名前を呼ばれていない星である。\r呼んでやれ、"
    "そうすれば道を照らしてくれる」",
    // 2: the cats' poems
    "『猫の詩集』より\r「ひなたは　ぼくのもの\rよるは　きみのもの\rミルクは　はんぶんこ」",
    // 3: the moon post office
    "『月の郵便局』より\r「宛名のない手紙は、いちばん遠い星へ届けることになっている。\r"
    "返事が来たことは、まだ一度もない」",
    // 4: keeping a pet
    "『ヂャウの飼い方』より\r「ヂャウは叱られたことより、ほめられたことをよく覚えている。\r"
    "毎日ひとつ、ほめてやること」",
    // 5: heaven and the demon world
    "『天界と魔界』より\r「天使も魔物も、夜空を見上げるときは同じ顔をしている。\rちがうのは、"
    "願いごとの長さだけだ」",
    // 6: the last star
    "『最後の星』より\r「最後の星が天へ昇るとき、旅人は自分の名前を思い出すという。\r"
    "……この先のページはやぶれている」",
};

} // namespace

std::string quotation_text(int32_t number) {
    if (number < 0 || number >= static_cast<int32_t>(quotations.size())) return {};
    return quotations[number];
}

} // namespace verusora
