#include "pieces.hpp"

namespace media {

namespace {

// Title: a bright, bouncing tune over hand claps, A B A, looping from the last bar's
// pickup straight back into the first.
Arrangement title() {
    Arrangement a;
    a.bpm = 126;
    a.bars = bars("C | Am | F | G | C | Am | Dm G | C |"
                  "F | G | Em | Am | F | G | Em A7 | Dm G |"
                  "C | Am | F | G | C | Am | Dm G | C");
    const std::string theme = "E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1 "
                              "A5:.5 C6:.5 E6:1 D6:.5 C6:.5 A5:1 "
                              "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 A5:1 "
                              "G5:1.5 A5:.5 B5:1 D6:1 "
                              "E6:.5 D6:.5 C6:1 G5:.5 E5:.5 G5:1 "
                              "A5:.5 B5:.5 C6:1 E6:1 C6:1 "
                              "D6:1 F6:.5 E6:.5 D6:1 B5:1 "
                              "C6:2 r:1 G5:1 ";
    const std::string bridge = "A5:1 C6:1 F6:1.5 E6:.5 "
                               "D6:1 B5:1 G5:2 "
                               "G5:.5 A5:.5 B5:1 E6:1 D6:1 "
                               "C6:1.5 B5:.5 A5:2 "
                               "F5:.5 G5:.5 A5:1 C6:1 F6:1 "
                               "E6:.5 D6:.5 D6:1 B5:1 G5:1 "
                               "G5:1 B5:1 C#6:1 E6:1 "
                               "F6:1 E6:1 D6:1 B5:1 ";
    a.melody = tones(theme + bridge + theme);
    a.melody_program = 72; // clarinet: round and cheerful
    a.melody_velocity = 100;
    a.accomp_program = 0;
    a.accomp = Accomp::offbeat;
    a.bass_program = 33;
    a.counter_program = 11; // vibraphone
    a.drums = Drums::clap;
    return a;
}

// Opening: a broad minor-key theme for horns over strings, opening into the relative major.
Arrangement opening() {
    Arrangement a;
    a.bpm = 100;
    a.bars = bars("Dm | Bb | F | C | Dm | Bb | Gm A | Dm |"
                  "Bb | C | Am | Dm | Gm | C | F | A |"
                  "Dm | Bb | F | C | Dm | Bb | Gm A | Dm");
    const std::string theme = "D5:1.5 A4:.5 D5:1 E5:1 "
                              "F5:1.5 E5:.5 D5:1 F5:1 "
                              "C6:2 A5:1 F5:1 "
                              "G5:3 E5:1 "
                              "F5:1 E5:.5 D5:.5 A5:2 "
                              "Bb5:1 A5:.5 G5:.5 F5:1 D5:1 "
                              "G5:1 Bb5:1 A5:1 C#5:1 "
                              "D5:3 r:1 ";
    const std::string bridge = "D6:1.5 C6:.5 Bb5:1 F5:1 "
                               "E5:1 G5:1 C6:2 "
                               "C6:1.5 Bb5:.5 A5:1 E5:1 "
                               "F5:1 A5:1 D6:2 "
                               "D6:1 C6:.5 Bb5:.5 G5:1 Bb5:1 "
                               "C6:1 Bb5:.5 A5:.5 G5:1 E5:1 "
                               "F5:1 A5:1 C6:1 F6:1 "
                               "E6:2 C#6:1 A5:1 ";
    a.melody = tones(theme + bridge + theme);
    a.melody_program = 60; // French horn
    a.melody_velocity = 104;
    a.accomp_program = 46; // harp
    a.accomp = Accomp::arpeggio;
    a.bass_program = 43; // contrabass
    a.pad_program = 48;  // strings
    a.counter_program = 71;
    a.drums = Drums::march;
    return a;
}

// Ending: a slow, tender song for flute and piano, the last phrase resting on the tonic.
Arrangement ending() {
    Arrangement a;
    a.bpm = 76;
    a.bars = bars("G | D | Em | C | G | Am | D | G |"
                  "C | D | Bm | Em | C | D | Em D | G |"
                  "G | D | Em | C | G | Am | D7 | G");
    const std::string theme = "B4:1 D5:1 G5:1.5 F#5:.5 "
                              "F#5:1 E5:1 D5:2 "
                              "E5:1 G5:1 B5:1.5 A5:.5 "
                              "G5:2 E5:2 "
                              "D5:1 G5:1 B5:1.5 C6:.5 "
                              "A5:1 E5:1 C6:1.5 B5:.5 "
                              "A5:2 F#5:1 A5:1 "
                              "G5:3 r:1 ";
    const std::string bridge = "E5:1 G5:1 C6:2 "
                               "D6:1 C6:.5 B5:.5 A5:2 "
                               "B5:1 D6:1 F#6:1.5 E6:.5 "
                               "E6:2 B5:2 "
                               "C6:1 B5:.5 A5:.5 G5:1 E5:1 "
                               "F#5:1 A5:1 D6:2 "
                               "B5:1 G5:1 A5:1 F#5:1 "
                               "G5:4 ";
    a.melody = tones(theme + bridge + theme);
    a.melody_program = 73; // flute
    a.melody_velocity = 92;
    a.accomp_program = 0;
    a.accomp = Accomp::arpeggio;
    a.bass_program = 32;
    a.pad_program = 49;     // slow strings
    a.counter_program = 42; // cello
    a.drums = Drums::none;
    return a;
}

} // namespace

std::vector<Piece> all_pieces() {
    std::vector<Piece> v{
        {"claping.mid", title()}, {"mid24.mid", opening()}, {"mid13.mid", ending()}};
    // The music-box scores (values 1..30), each in the style its score's title suggests; 13 and
    // 24 are the ending and opening pieces above.
    struct Score {
        int n;
        Style style;
        Mode mode;
    };
    using S = Style;
    using M = Mode;
    const Score scores[] = {
        {1, S::village, M::major},   // 星くずの丘
        {2, S::march, M::major},     // ニョロニョロ行進曲
        {3, S::bossa, M::major},     // コヘビ山の朝
        {4, S::chiptune, M::minor},  // 廃坑のトロッコ
        {5, S::bossa, M::major},     // 猫の喫茶店
        {6, S::space, M::dorian},    // あらゆる者の塔
        {7, S::space, M::minor},     // 地球塔の底で
        {8, S::march, M::minor},     // 幻の試合場
        {9, S::village, M::major},   // ヂャウのうた
        {10, S::lullaby, M::major},  // 月の部屋
        {11, S::waltz, M::major},    // 星売りのワルツ
        {12, S::march, M::major},    // ビンタ王国国歌
        {14, S::lullaby, M::major},  // グーグーの子守歌
        {15, S::ballad, M::minor},   // クロイツの影
        {16, S::space, M::major},    // 月へ帰る船
        {17, S::waltz, M::major},    // 天界の鐘
        {18, S::tango, M::minor},    // 魔界のタンゴ
        {19, S::waltz, M::major},    // ビクトリーのワルツ
        {20, S::ballad, M::minor},   // オクタビアンの涙
        {21, S::chiptune, M::major}, // ハジメロボの電子音頭
        {22, S::ballad, M::dorian},  // 豪傑達の黄昏
        {23, S::bossa, M::major},    // クイズ屋のテーマ
        {25, S::waltz, M::minor},    // スターダンスの舞
        {26, S::march, M::minor},    // ミサイリスト神話
        {27, S::march, M::major},    // 苺の行進
        {28, S::lullaby, M::minor},  // ヘビ使いの子守歌
        {29, S::chiptune, M::major}, // You Make Me
        {30, S::ballad, M::major},   // さよなら宇宙
    };
    for (const Score& s : scores)
        v.push_back({"mid" + std::to_string(s.n) + ".mid",
                     compose(static_cast<uint32_t>(s.n), s.style, s.mode)});
    return v;
}

} // namespace media
