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
    // The music-box scores (values 1..30); 13 and 24 are the ending and opening pieces.
    for (int n = 1; n <= 30; ++n) {
        if (n == 13 || n == 24) continue;
        v.push_back({"mid" + std::to_string(n) + ".mid", compose(static_cast<uint32_t>(n))});
    }
    return v;
}

} // namespace media
