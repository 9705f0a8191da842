// MIDI notes: note names, the clamps of notes and velocities on their way to the synthesiser, the
// melody's edge directions, the crossing-count pitch and the output's peak limiter.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/midi_synth.h"
#include "scripting/midi.h"
#include "support/knot_fixture.h"

namespace {

// Checks what the program would play without making a sound. The fixture swaps the pointers for
// opening, closing, sending and pausing, so messages from play commands, init_MIDI and play_along
// land in one shared vector in the order sent. Tests clear it between steps and compare whole
// lists, so an extra or misplaced message fails. Name lookup, direction choice, crossing pitch and
// the limiter are called directly with plain values.
struct Message {
    int synth, status, data1, data2;
    bool operator==(const Message&) const = default;
};
std::vector<Message> sent;

// the synthesiser replaced by a recorder of what reaches it, and pauses that take no time
struct Notes : knot_fixture::CommandsTest {
    void SetUp() override {
        CommandsTest::SetUp();
        sent.clear();
        midi_output_open = [](int) { return true; };
        midi_output_close = [] {};
        midi_note_sink = [](int synth, int status, int d1, int d2) {
            sent.push_back({synth, status, d1, d2});
            return 0;
        };
        midi_nap = [](double) {};
        init_MIDI();
        sent.clear();
    }
    void TearDown() override {
        // Closed while the replacements are still in place, so the real close is not called for an
        // output that was never opened.
        close_MIDI();
        midi_output_open = midi_synth_open;
        midi_output_close = midi_synth_close;
        midi_note_sink = midi_synth_send;
    }
};

TEST(NoteNames, NumbersOfNamesAndRefusals) {
    const struct {
        const char* name;
        int note;
    } cases[] = {{"a4", 69}, {"c#5", 73}, {"bb3", 58}, {"c", 60}, {"C4", 60}, {"g#9", 128},
                 {"e#4", -1}, {"b#4", -1}, {"cb4", -1}, {"fb2", -1}, {"h", -1}, {"", -1}, {"4a", -1}};
    // An octave starts at c and c4 is 60, so a4 is 60 + 9 = 69 and bb3 is 48 + 11 - 1 = 58; a
    // missing octave means 4. g#9 gives 128, one past MIDI's highest note, so callers have to
    // clamp. Sharps and flats that would land on a white key are refused.
    for (const auto& c : cases) EXPECT_EQ(midi_note_number(c.name), c.note) << c.name;
}

TEST_F(Notes, NotesAndVelocitiesAreClampedAndEachNoteReleasedFirst) {
    // Status 144 is note-on for the first channel, where velocity 0 means release. Each note is
    // therefore a release followed by the stroke, and "play a4 0" stops after the release. A
    // refused name sends nothing.
    const struct {
        const char* line;
        std::vector<Message> sent;
    } cases[] = {
        {"play 200", {{0, 144, 114, 0}, {0, 144, 114, 127}}},
        {"play -5", {{0, 144, 0, 0}, {0, 144, 0, 127}}},
        {"play 60 300", {{0, 144, 60, 0}, {0, 144, 60, 127}}},
        {"play a4 0", {{0, 144, 69, 0}}},
        {"play bb3 64", {{0, 144, 58, 0}, {0, 144, 58, 64}}},
        {"play cb4", {}},
    };
    for (const auto& c : cases) {
        sent.clear();
        knot_fixture::run(c.line);
        EXPECT_EQ(sent, c.sent) << c.line;
    }
    // The volume serves as the velocity when the line gives none. It is global, so it is set back
    // to 127 below for later tests.
    midi_play_volume = 90;
    sent.clear();
    knot_fixture::run("play c4");
    EXPECT_EQ(sent, (std::vector<Message>{{0, 144, 60, 0}, {0, 144, 60, 90}}));
    midi_play_volume = 127;
}

TEST_F(Notes, NothingReachesAClosedSynthesiser) {
    close_MIDI();
    EXPECT_EQ(play_MIDI(60, 100), 0);
    play_success();
    EXPECT_TRUE(sent.empty());
    init_MIDI();
    EXPECT_EQ(sent, (std::vector<Message>{{0, 176, 0, 0}, {0, 192, 0, 0}}));  // bank 0, the instrument
    sent.clear();
    play_success();
    EXPECT_EQ(sent, (std::vector<Message>{{0, 144, 88, 0}, {0, 144, 88, 122}}));
}

TEST_F(Notes, MelodyAlongTheEdgesPlaysEachChangeOfDirection) {
    // edges +x, +y, -x, then back to bead 0 mostly along +x: the arriving edge's direction is the
    // first edge's, so the melody starts at the second edge
    knot_fixture::make_knot({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 1, 0}}, true}});
    play_along(1, 0);
    std::vector<int> notes;
    // Releases have velocity 0 and are left out, so only the struck notes remain.
    for (const Message& m : sent)
        if (m.data2 > 0) notes.push_back(m.data1);
    // The notes stand for +y, -x and +x. The closing edge is (1, -1, 0), equally far along +x and
    // -y, and the tie goes to +x as the earlier direction.
    EXPECT_EQ(notes, (std::vector<int>{midi_note_number("B4"), midi_note_number("D4"), midi_note_number("A4")}));
    sent.clear();
    knot_fixture::make_knot({knot_fixture::chain(2)});
    play_along(1, 0);
    EXPECT_TRUE(sent.empty());  // two beads: no melody
}

TEST(Directions, LargestDotProductWinsAndTiesKeepTheEarlier) {
    const double o[3] = {0, 0, 0};
    // Directions 0 to 5 are +x, +y, +z, -x, -y, -z, and length does not matter. (-1, 1, 0) scores
    // 1 for both +y and -x, so the earlier one, 1, wins.
    const struct {
        double q[3];
        int dir;
    } cases[] = {{{1, 0, 0}, 0}, {{0, 2, 0}, 1}, {{0, 0, 1}, 2}, {{-1, 0, 0}, 3},
                 {{0, -1, 0}, 4}, {{0, 0, -3}, 5}, {{1, 1, 0}, 0}, {{-1, 1, 0}, 1}};
    for (const auto& c : cases) EXPECT_EQ(dir_max(o, c.q), c.dir) << c.q[0] << " " << c.q[1] << " " << c.q[2];
}

TEST(CrossingNote, FromHighForNoneToLowForMany) {
    EXPECT_EQ(xing_note(0), 102);
    EXPECT_EQ(xing_note(3), 99);
    // The fall is not one step per crossing all the way: 102 - 71 would be 31, yet the note is
    // already 20, and it stays there for 500.
    EXPECT_EQ(xing_note(71), 20);
    EXPECT_EQ(xing_note(500), 20);
}

TEST(PeakLimiter, HoldsPeaksUnderTheCeilingAndLeavesQuietSoundAlone) {
    std::vector<float> left(20000), right(20000);
    for (size_t i = 0; i < left.size(); i++) {
        left[i] = 0.3f * std::sin(i * 0.05f);
        // The burst is in the right channel alone, at three times full scale, so holding it under
        // 0.9801 takes a gain below about 0.33.
        right[i] = (i >= 1000 && i < 1100) ? 3.0f : 0.3f * std::cos(i * 0.05f);
    }
    const std::vector<float> before = left;
    float gain = 1;
    limit_peaks(left.data(), right.data(), 1000, &gain);
    for (size_t i = 0; i < 1000; i++) EXPECT_FLOAT_EQ(left[i], before[i]) << i;
    // The sound is handed over in two blocks, and gain carries the limiter's state from one call
    // to the next.
    limit_peaks(left.data() + 1000, right.data() + 1000, 19000, &gain);
    for (size_t i = 0; i < left.size(); i++) {
        EXPECT_LE(std::fabs(right[i]), 0.9801f) << i;
        EXPECT_LE(std::fabs(left[i]), 0.9801f) << i;
    }
    EXPECT_LT(gain, 1.0f + 1e-6f);
    EXPECT_GT(gain, 0.99f);  // recovered well after the burst
}

}  // namespace
