// frames.h — the frame sequencer: a command line run once for each frame number of a range, between a
// begin line and an end line, stoppable from outside by an abort file; its settings stack as frame sets.
#pragma once

#include "foundation/registry.h"

#include <cstddef>
#include <string>

// one set of frame actions; a text that is exactly "-" means none
struct FrameSet {
    std::string abort = "abort-frame";  // name of the abort file looked for after every frame
    std::string command = "-";          // line run for each frame, an integer format of the frame number
    std::string begin = "-";            // line run once before the first frame
    std::string end = "-";              // line run once after the last frame
    unsigned char verbose = 0;          // report each frame
    int percent_count = 0;              // '%' characters of the command, counted at the start of each run

    // prints the verbose flag and the four texts
    void print() const;
    // counts the percents of the command and runs the begin line
    void doBegin();
    // runs the command for the frame; the set may be gone when it returns (the line may pop or reset sets)
    void doCommand(int frame);
    // 1 when the abort file exists (after saying so): the run stops
    int doAbort();
    // runs the end line; the set may be gone when it returns
    void doEnd();
};

// one labelled text of a set: the label, ": ", then the text or, for "-", "<< none >>"
void printFrameSetString(const char* label, const char* text);

// runs the current set over first .. last by step
void do_animation_frames(int first, int last, int step);
// the deepest the stack of frame sets grows, for anyone
constexpr size_t max_frame_sets = 4096;
// puts a new default set on top; refused ("!frame stack full") at max_frame_sets, and when a line from
// outside has left as much behind as its budget holds
void pushFrameStack();
// the number of sets on the stack
size_t frame_stack_depth();
// removes the top set when there are at least two
void popFrameStack();
// clears the run flag and the current frame, and leaves one default set on the stack (called by `reset`)
void reset_frame_actions();
// prints every set from the top down
void listFrames();
// the body of `frame`: a, b, c, e the integer values of words 1, 2, 3 and 5, type1 the type of word 1
void do_frame(int a, int b, int c, int e, unsigned char type1, const char* w1, const char* w2, const char* w4,
              int n);
// handler of `frame`
void frame_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "frame"
void DISPATCH_frame();

// Formats a frame command into out (size bytes, always terminated, cut when longer): each integer
// conversion (%d %i %u %x %X %o, with flags - + blank # 0, a width and a precision) receives frame, and
// %% gives '%'. Returns the length written, or -1 when the format holds any other conversion.
int format_frame_command(char* out, size_t size, const char* format, int frame);
