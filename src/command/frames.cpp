// frames.cpp — the frame sequencer.
#include "command/frames.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>

#include "command/arguments.h"
#include "command/decoder.h"
#include "command/scripts.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"

namespace {
// the frame sets; the front is the current one
std::list<FrameSet> frame_stack;
// set when a run starts; a run stops before its next frame when it is 0
unsigned char frames_running = 0;
// the frame being run or last run: the base of the relative forms
int current_frame = 0;
// every begin, command and end line is placed here before it goes to the decoder
char frame_line[800];
// set while a run is in progress: a frame line that starts another run would recurse without end
bool run_in_progress = false;

// An empty stack gets a default set here, so front() is valid for every caller. A frame line may
// pop or reset the sets, which ends the life of the reference; during a run the set is therefore
// asked for again at each use.
FrameSet& current_set() {
    if (frame_stack.empty()) frame_stack.emplace_front();
    return frame_stack.front();
}

// frame numbers computed from user values, held inside the int range
int clamp_frame(long long value) {
    // With current_frame at 2147483647, `frame +` computes 2147483648 in 64 bits and is held at
    // 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<long long>(value, -2147483647LL - 1, 2147483647LL));
}

bool is_none(const std::string& text) { return text == "-"; }

// copies the line into the line buffer and decodes it
void run_frame_line(const std::string& line) {
    // A line over 799 characters is cut. The copy also keeps the text alive when the decoded line
    // resets or pops the set that owns the string.
    snprintf(frame_line, sizeof frame_line, "%s", line.c_str());
    decode_line(frame_line);
}

// Keeps length below size and a terminator at out[length]; what does not fit is dropped. With size
// 8 and length 5 the room is 2, so "abc" adds "ab", and later calls change nothing.
void append(char* out, size_t size, size_t& length, const char* text, size_t n) {
    if (length + 1 >= size) return;
    const size_t room = size - 1 - length;
    if (n > room) n = room;
    memcpy(out + length, text, n);
    length += n;
    out[length] = 0;
}
}  // namespace

// --- the formatter

int format_frame_command(char* out, size_t size, const char* format, int frame) {
    // There is no room even for the terminator, so the answer is the same -1 as for a bad format.
    if (size == 0) return -1;
    out[0] = 0;
    size_t length = 0;
    // Plain text is copied up to the next '%'; each conversion is read, checked and built anew in
    // spec. The user's text itself is never handed to snprintf as a format.
    for (const char* p = format; *p;) {
        if (*p != '%') {
            const char* next = strchr(p, '%');
            const size_t n = next ? static_cast<size_t>(next - p) : strlen(p);
            append(out, size, length, p, n);
            p += n;
            continue;
        }
        p++;
        if (*p == '%') {
            append(out, size, length, "%", 1);
            p++;
            continue;
        }
        // flags, width, precision: widths beyond the buffer are cut anyway, so they are held at its size
        char flags[6] = {0};
        int nflags = 0;
        // The test of *p is needed because strchr also finds the terminator, and the loop would
        // run past the end of the format. A repeated flag is read but stored once, so the five
        // possible flags and the terminator fit in flags.
        while (*p && strchr("-+ #0", *p)) {
            if (!strchr(flags, *p) && nflags < 5) flags[nflags++] = *p;
            p++;
        }
        const auto read_number = [&](long& value) {
            value = 0;
            while (*p >= '0' && *p <= '9') {
                // Held at size after each digit, so a long row of digits can't overflow: with size
                // 800, "99999" goes through 9, 99, 800, 800 and 800.
                value = std::min<long>(value * 10 + (*p - '0'), static_cast<long>(size));
                p++;
            }
        };
        // -1 means not given. A '.' without digits gives precision 0, as printf has it.
        long width = -1, precision = -1;
        if (*p >= '0' && *p <= '9') read_number(width);
        if (*p == '.') {
            p++;
            read_number(precision);
        }
        const char conversion = *p;
        // The end of the format is tested first, since strchr would accept the terminator. A lone
        // '%' at the end, `%s` and `%ld` all give -1, the last because no length letter is
        // allowed.
        if (!conversion || !strchr("diuxXo", conversion)) return -1;
        p++;

        char spec[40];
        // For `%05d` the 0 is taken as a flag and 5 as the width, which gives "%05d" again.
        int n = snprintf(spec, sizeof spec, "%%%s", flags);
        if (width >= 0) n += snprintf(spec + n, sizeof spec - static_cast<size_t>(n), "%ld", width);
        if (precision >= 0) n += snprintf(spec + n, sizeof spec - static_cast<size_t>(n), ".%ld", precision);
        snprintf(spec + n, sizeof spec - static_cast<size_t>(n), "%c", conversion);

        // A full buffer stops the writing but not the reading, so a bad conversion late in a long
        // format still gives -1.
        if (length + 1 >= size) continue;  // full: the rest is only checked
        const size_t room = size - length;
        // The piece holds exactly one integer conversion, built above from checked pieces.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        const int written = conversion == 'd' || conversion == 'i'
                                ? snprintf(out + length, room, spec, frame)
                                : snprintf(out + length, room, spec, static_cast<unsigned>(frame));
#pragma GCC diagnostic pop
        // snprintf returns the length it wanted, not what fitted. With room 4 and frame 12345 it
        // returns 5 but stores "123", so length may grow by 3 only.
        if (written > 0) length += std::min(static_cast<size_t>(written), room - 1);
    }
    return static_cast<int>(length);
}

// --- the sets

void printFrameSetString(const char* label, const char* text) {
    output_it(label);
    output_it(": ");
    if (strcmp(text, "-") == 0) {
        output_it("<< none >>\n");
    } else {
        output_long_text(std::string(text) + "\n");
    }
}

void FrameSet::print() const {
    output_it("verbose: ");
    output_it(verbose ? " on\n" : " off\n");
    printFrameSetString("abort", abort.c_str());
    printFrameSetString("begin", begin.c_str());
    printFrameSetString("command", command.c_str());
    printFrameSetString("end", end.c_str());
}

void FrameSet::doBegin() {
    // Counts characters, not conversions: `%d of 100%%` gives 3.
    percent_count = static_cast<int>(std::count(command.begin(), command.end(), '%'));
    if (!is_none(begin)) run_frame_line(begin);
}

void FrameSet::doCommand(int frame) {
    if (is_none(command)) return;
    // Relies on the count made by doBegin. A command without percents is copied as it is; `%d %d
    // %d` holds three and is formatted, while `%d%% %d%%` holds six and is refused.
    if (percent_count == 0) {
        snprintf(frame_line, sizeof frame_line, "%s", command.c_str());
    } else if (percent_count <= 4) {
        // The command is user text: only integer conversions may take the frame number.
        if (format_frame_command(frame_line, sizeof frame_line, command.c_str(), frame) < 0) {
            complain("!frame command may hold only the conversions %d %i %u %x %X %o and %%");
            return;
        }
    } else {
        complain("!too many percents in command line");
        return;
    }
    // Must stay the last step: the line may pop or reset the sets and so destroy this object,
    // after which no member may be read.
    decode_line(frame_line);
}

int FrameSet::doAbort() {
    if (is_none(abort)) return 0;
    FILE* stream = nullptr;
    // No abort file is the normal case after a frame, so the complaint about a missing file is
    // turned off before the open.
    open_file_complain_when_file_not_found = 0;
    if (!open_file(abort.c_str(), "r", &stream)) return 0;
    output_it("\n\naborting...\n");
    // The file is only looked for, not removed: while it exists, a later run with the same name
    // stops after its first frame.
    fclose(stream);
    return 1;
}

void FrameSet::doEnd() {
    if (!is_none(end)) run_frame_line(end);
}

void pushFrameStack() {
    // a line from outside pays for what it leaves behind: the set and its place in the list
    if (!charge_outside_memory(sizeof(FrameSet) + 2 * sizeof(void*))) return;
    if (frame_stack.size() >= max_frame_sets) {
        char text[80];
        snprintf(text, sizeof text, "!frame stack full: at most %zu sets", max_frame_sets);
        complain(text);
        return;
    }
    frame_stack.emplace_front();
}

size_t frame_stack_depth() { return frame_stack.size(); }

void popFrameStack() {
    if (frame_stack.size() < 2) {
        complain("!nothing to pop");
        return;
    }
    frame_stack.pop_front();
}

void reset_frame_actions() {
    // When a frame line calls `frame reset`, this makes the run around it stop before its next
    // frame. run_in_progress is left alone, since the Guard of that run clears it.
    frames_running = 0;
    current_frame = 0;
    frame_stack.clear();
    frame_stack.emplace_front();
}

void listFrames() {
    bool first = true;
    for (const FrameSet& set : frame_stack) {
        if (!first) output_it("\n");
        set.print();
        first = false;
    }
}

// --- runs

void do_animation_frames(int first, int last, int step) {
    // Refused before anything is changed, so the run already going on keeps its frame and its
    // flags.
    if (run_in_progress) {
        complain("!frame runs can't be nested: one is running already");
        return;
    }
    if (step == 0) {
        complain("!step size can't be zero");
        return;
    }
    // counted upwards; sign turns the count back into frame numbers (64 bits: no overflow at the ends)
    long long start = first, end = last, by = step, sign = 1;
    // 10 to 4 by -3 becomes -10 to -4 by 3; the count -10, -7, -4 times sign gives frames 10, 7,
    // 4. With a negative step and first below last, start lies beyond end: no frame runs, only the
    // begin and end lines.
    if (step < 0) {
        start = -start, end = -end, by = -by, sign = -1;
    } else if (first > last) {
        // A range that falls with a positive step is counted down as well: 10 to 4 by 3 also gives
        // 10, 7, 4.
        start = -start, end = -end, sign = -1;
    }
    // The destructor clears the flag on every way out below, the early returns included; left set,
    // it would block all later runs.
    struct Guard {
        Guard() { run_in_progress = true; }
        ~Guard() { run_in_progress = false; }
    } guard;

    // Set ahead of the begin line, so that a `frame reset` in that line can still clear it and
    // stop the run before its first frame.
    frames_running = 1;
    if (par_verbose >= 3) {
        char line[120];
        snprintf(line, sizeof line, "start = %lld, end = %lld, step = %lld\n", start, end, by);
        output_it(line);
    }
    current_set().doBegin();
    for (long long i = start; i <= end; i += by) {
        // Stopping here skips the end line, as an abort does; it runs only when the range was gone
        // through to its end.
        if (stop_requested() || !frames_running || !main_looping) return;
        const int frame = static_cast<int>(sign * i);
        current_frame = frame;
        if (current_set().verbose == 1 && par_verbose) output_it("\nFrame #%d: \t\n", frame);
        current_set().doCommand(frame);
        if (current_set().verbose == 1 && par_verbose) output_it("Done frame #%d\t\n", frame);
        if (current_set().doAbort()) return;
    }
    current_set().doEnd();
}

void do_frame(int a, int b, int c, int e, unsigned char type1, const char* w1_in, const char* w2_in,
              const char* w4_in, int n) {
    // Called for its effect: with a default set in place, a first `push` leaves two sets, and the
    // `pop` that follows has one to remove.
    current_set();
    // the frame lines rewrite the decoded-line record these words live in
    const std::string w1 = w1_in, w2 = w2_in, w4 = w4_in;
    if (w1 == "reset") {
        reset_frame_actions();
        return;
    }
    if (n == 1) {
        // A signed number is a distance, not a frame: with current_frame 7, `frame -3` runs frame
        // 4. A bare sign moves by one, so `frame +` runs frame 8.
        if (w1[0] == '+' || w1[0] == '-') {
            const int by = w1[1] ? a : (w1[0] == '-' ? -1 : 1);
            const int frame = clamp_frame(static_cast<long long>(current_frame) + by);
            do_animation_frames(frame, frame, 1);
        } else if (w1 == "push") {
            pushFrameStack();
        } else if (w1 == "pop") {
            popFrameStack();
        } else if (w1 == "list") {
            listFrames();
        } else if (type1 != PAR_WORD) {
            do_animation_frames(a, a, 1);
        } else {
            complain("!missing parameter");
        }
    } else if (n == 2) {
        FrameSet& set = current_set();
        if (scom(w1.c_str(), "command")) {
            set.command = w2;
        } else if (w1 == "begin") {
            set.begin = w2;
        } else if (w1 == "end") {
            set.end = w2;
        } else if (w1 == "abort") {
            set.abort = w2;
        } else if (w1 == "verbose") {
            set.verbose = b != 0;
            output_it("verbose output is ");
            output_it(set.verbose ? "on\n" : "off\n");
        } else {
            complain("!unknown keyword `%s'", w1.c_str());
        }
    } else if (n == 3) {
        // `number` gives a count of frames: `10 number 5` ends at 10 + 5 - 1 and runs 10 to 14.
        if (w2 == "to")
            do_animation_frames(a, c, 1);
        else if (scom(w2.c_str(), "number"))
            do_animation_frames(a, clamp_frame(static_cast<long long>(a) + c - 1), 1);
        else
            complain("!wrong use of this function");
    } else if (n == 5) {
        // The last frame is a + (c - 1) * e: `10 number 4 step 5` ends at 25 and runs 10, 15, 20,
        // 25; with step -5 it ends at -5.
        if (w2 == "to" && w4 == "step")
            do_animation_frames(a, c, e);
        else if (scom(w2.c_str(), "number") && w4 == "step")
            do_animation_frames(a, clamp_frame(a + (static_cast<long long>(c) - 1) * e), e);
        else
            complain("!wrong use of this function");
    } else {
        current_set().print();
    }
    if (par_verbose >= 3) {
        output_it("\n");
        current_set().print();
    }
}

void frame_command(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // ints and types count from 0 where words count from 1. The value of word 4 is left out, as
    // only the word `step` is valid there.
    do_frame(ints[0], ints[1], ints[2], ints[4], types[0], words[1], words[2], words[4], npar);
}

void DISPATCH_frame() { commandDispatch::addCallback("frame", frame_command); }
