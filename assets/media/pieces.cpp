/*
 * Gathers every piece of music the game has, each as an Arrangement ready for rendering. Three are
 * written out by hand, with chords and melody as text that bars() and tones() parse; the others
 * come from a table whose rows are handed to compose(). The hand-written ones share one layout: 24
 * bars of 4/4 in the form A B A, with the theme string used twice around a bridge. They leave
 * gain_db at 0, since the main program measures each piece and sets the correction afterwards.
 */
#include "pieces.hpp"

namespace media {

namespace {

// Title: a bright, bouncing tune over hand claps, A B A, looping from the last bar's
// pickup straight back into the first.
Arrangement title() {
    Arrangement a;
    // The 24 bars hold 96 beats, which at 126 bpm last about 46 s; the main program reports a
    // failure for a piece outside 30 to 90 s.
    a.bpm = 126;
    // One row per section of eight bars. The literals join into a single string, so the first two
    // rows end in "|" to keep the last chord of one section apart from the first of the next. The
    // chords of a two-chord bar get two beats each.
    a.bars = bars("C | Am | F | G | C | Am | Dm G | C |"
                  "F | G | Em | Am | F | G | Em A7 | Dm G |"
                  "C | Am | F | G | C | Am | Dm G | C");
    // Each literal is one bar and must add up to four beats, or all later notes slide against the
    // chords. In the seventh bar D6, F6 and E6 fill the two beats of Dm, then D6 and B5 fall on G.
    const std::string theme = "E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1 "
                              "A5:.5 C6:.5 E6:1 D6:.5 C6:.5 A5:1 "
                              "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 A5:1 "
                              "G5:1.5 A5:.5 B5:1 D6:1 "
                              "E6:.5 D6:.5 C6:1 G5:.5 E5:.5 G5:1 "
                              "A5:.5 B5:.5 C6:1 E6:1 C6:1 "
                              "D6:1 F6:.5 E6:.5 D6:1 B5:1 "
                              "C6:2 r:1 G5:1 ";
    // The seventh bar follows its chords closely: G5 and B5 over Em, then C#6 and E6 over A7,
    // whose third is that C sharp.
    const std::string bridge = "A5:1 C6:1 F6:1.5 E6:.5 "
                               "D6:1 B5:1 G5:2 "
                               "G5:.5 A5:.5 B5:1 E6:1 D6:1 "
                               "C6:1.5 B5:.5 A5:2 "
                               "F5:.5 G5:.5 A5:1 C6:1 F6:1 "
                               "E6:.5 D6:.5 D6:1 B5:1 G5:1 "
                               "G5:1 B5:1 C#6:1 E6:1 "
                               "F6:1 E6:1 D6:1 B5:1 ";
    // Both strings end in a blank, which keeps the last note of one section from running into the
    // first of the next. The sum is 3 x 32 = 96 beats, the same as the 24 bars of chords.
    a.melody = tones(theme + bridge + theme);
    a.melody_program = 72; // clarinet: round and cheerful
    a.melody_velocity = 100;
    a.accomp_program = 0;
    // Each letter covers eight bars, so B starts at bar index 8, in step with the bridge. The
    // loudness excerpt is also cut at the first A and the first B, which relies on this layout.
    a.form = "ABA";
    // Figures are looked up by this exact text, and figure() throws for a name outside the
    // vocabulary.
    a.figure_a = "pop: offbeat skank"; // the hand claps
    a.figure_b = "pop: 3-3-2 chord stabs";
    a.bass_program = 33;
    a.counter_program = 11; // vibraphone
    return a;
}

// Opening: a broad minor-key theme for horns over strings, opening into the relative major.
Arrangement opening() {
    Arrangement a;
    a.bpm = 100;
    // The bridge starts on Bb, reaches F in its seventh bar and closes on A, the dominant that
    // pulls back to the Dm of the returning theme.
    a.bars = bars("Dm | Bb | F | C | Dm | Bb | Gm A | Dm |"
                  "Bb | C | Am | Dm | Gm | C | F | A |"
                  "Dm | Bb | F | C | Dm | Bb | Gm A | Dm");
    // The C#5 that ends the seventh bar is the third of A and leads up into the closing D5.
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
    a.form = "ABA";
    a.figure_a = "harp: wide broken chord, held";
    a.figure_b = "fanfare: triplet chords";
    a.bass_program = 43; // contrabass
    // The default of -1 means no pad, so this line is what adds the sustained layer.
    a.pad_program = 48;  // strings
    a.counter_program = 71;
    return a;
}

// Ending: a slow, tender song for flute and piano, the last phrase resting on the tonic.
Arrangement ending() {
    Arrangement a;
    // By beats alone, 96 at 76 bpm last about 76 s; at 64 bpm they would reach the 90 s limit.
    a.bpm = 76;
    // The last section has D7 where the first has D. The repeated melody fits both, as its A5 and
    // F#5 belong to either chord.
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
    // The closing G5 fills its whole bar, while the theme's last bar ends in a beat of rest.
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
    a.form = "ABA";
    a.figure_a = "arpeggio: rising eighths";
    a.figure_b = "chorale: four parts in half notes";
    a.bass_program = 32;
    a.pad_program = 49;     // slow strings
    a.counter_program = 42; // cello
    return a;
}

} // namespace

// Returns the three hand-written pieces first, then the table's in row order; the music listing
// keeps this order.
std::vector<Piece> all_pieces() {
    // The first field is the file name inside the dat folder, so it must be unique. The second is
    // the title, which goes into the listing.
    std::vector<Piece> v{{"claping.mid", "タイトル画面", title()},
                         {"mid24.mid", "オープニング", opening()},
                         {"mid13.mid", "エンディング", ending()}};
    // The music-box scores (values 1..30), each in the style and with the figures its score's
    // title suggests; 13 and 24 are the ending and opening pieces above. No two pieces share
    // a figure in the same section, nor the same two figures at all.
    struct Score {
        // Serves as both file number and seed: 7 gives "mid7.mid" and the tune composed from seed
        // 7, so renumbering a row also changes its music.
        int n;
        const char* title;
        // Sets the metre too, so after a change of style both figures must still have the right
        // number of beats per bar.
        Style style;
        Mode mode;
        // Figure names for the A and B sections, spelled exactly as in the vocabulary.
        const char *a, *b;
    };
    using S = Style;
    using M = Mode;
    // A figure may return in the other section of another piece: "folk: boom-chick with a turn" is
    // A in 1 and B in 9. A new row has to be checked against the three pieces above as well.
    // Numbers 13 and 24 stay out, because their file names are already taken.
    const Score scores[] = {
        {1, "星くずの丘", S::village, M::major, "folk: boom-chick with a turn",
         "arpeggio: triplets"},
        {2, "ニョロニョロ行進曲", S::march, M::major, "march: oom-pah, bass and fifth",
         "polka: chords on every offbeat"},
        {3, "コヘビ山の朝", S::bossa, M::major, "bossa: brushed chords on the offbeats",
         "guitar: down strokes on one, two-and, three-and"},
        {4, "廃坑のトロッコ", S::chiptune, M::minor, "chip: octave bass, arpeggio in sixteenths",
         "shuffle: swung chords"},
        {5, "猫の喫茶店", S::bossa, M::major, "bossa: syncopated comping",
         "bossa: brushed chords on the offbeats"},
        {6, "あらゆる者の塔", S::space, M::dorian, "drone: held chord over a pedal",
         "sustained chords, bass in halves with a pickup"},
        {7, "地球塔の底で", S::space, M::minor, "drone: held chord, bells on the beat",
         "drone: held chord over a pedal"},
        {8, "幻の試合場", S::march, M::minor, "parade: walking bass, snare rolls",
         "march: dotted chords"},
        {9, "ヂャウのうた", S::village, M::major, "guitar: down strokes on one, two-and, three-and",
         "folk: boom-chick with a turn"},
        {10, "月の部屋", S::lullaby, M::major, "music box: running eighths up high, no bass",
         "cradle: slow broken chord, no bass"},
        {11, "星売りのワルツ", S::waltz, M::major, "waltz: bass, chord, chord",
         "waltz: bass, chord, broken third beat"},
        {12, "ビンタ王国国歌", S::march, M::major, "chorale: four parts in quarters",
         "march: oom-pah, bass and fifth"},
        {14, "グーグーの子守歌", S::lullaby, M::major, "cradle: slow broken chord, no bass",
         "cradle: held chord over a rocking bass"},
        {15, "クロイツの影", S::ballad, M::minor, "Alberti bass in eighths",
         "sustained chords, walking bass"},
        {16, "月へ帰る船", S::space, M::major, "arpeggio: up and down in sixteenths",
         "drone: held chord, bells on the beat"},
        {17, "天界の鐘", S::waltz, M::major, "music box: chiming thirds, no bass",
         "waltz: bass and fifth, chord on two"},
        {18, "魔界のタンゴ", S::tango, M::minor, "tango: habanera bass, staccato chords",
         "tango: marcato with a drag"},
        {19, "ビクトリーのワルツ", S::waltz, M::major, "waltz: swaying dotted chords",
         "waltz: bass, chord, chord"},
        {20, "オクタビアンの涙", S::ballad, M::minor, "sustained chords, walking bass",
         "chorale: four parts in quarters"},
        {21, "ハジメロボの電子音頭", S::chiptune, M::major, "chip: offbeat sixteenth stabs",
         "chip: octave bass, arpeggio in sixteenths"},
        {22, "豪傑達の黄昏", S::ballad, M::dorian, "chorale: four parts in half notes",
         "harp: wide broken chord, held"},
        {23, "クイズ屋のテーマ", S::bossa, M::major, "samba: strummed sixteenth accents",
         "pop: anticipated chords"},
        {25, "スターダンスの舞", S::waltz, M::minor, "waltz: rolling eighths over a held bass",
         "waltz: bass on one, chord on three"},
        {26, "ミサイリスト神話", S::march, M::minor, "fanfare: triplet chords",
         "pulsing chords in eighths"},
        {27, "苺の行進", S::march, M::major, "polka: chords on every offbeat",
         "parade: walking bass, snare rolls"},
        {28, "ヘビ使いの子守歌", S::lullaby, M::minor, "cradle: held chord over a rocking bass",
         "minuet: three quarter chords"},
        {29, "You Make Me", S::chiptune, M::major, "pop: anticipated chords", "pop: offbeat skank"},
        {30, "さよなら宇宙", S::ballad, M::major, "Alberti bass in sixteenths",
         "arpeggio: rising eighths"},
    };
    for (const Score& s : scores)
        v.push_back({"mid" + std::to_string(s.n) + ".mid", s.title,
                     compose(static_cast<uint32_t>(s.n), s.style, s.mode, s.a, s.b)});
    return v;
}

} // namespace media
