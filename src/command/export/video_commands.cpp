// video_commands.cpp — the commands of DISPATCH_video and DISPATCH_tracer. No video is captured or
// encoded: `video` says so, except to "video close", which every orderly exit may send and which must
// not turn a clean exit into a complaint.
#include "command/export/video_commands.h"

#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/registry.h"

namespace {
void video_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar == 1 && strcmp(words[1], "close") == 0) return;
    complain("!nuthin' to see here!");
}
void ffmpeg_command(char[][command_word_size], int*, double*, unsigned char*, int) { output_it("Unavailable!\n"); }
void gentrace_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    complain("!This command is currently unavailable.");
}
}  // namespace

void DISPATCH_video() {
    commandDispatch::addCallback("video", video_command);
    commandDispatch::addCallback("FFmpeg", ffmpeg_command);
    commandDispatch::addCallback("ffmpeg", ffmpeg_command);
}

void DISPATCH_tracer() { commandDispatch::addCallback("gentrace", gentrace_command); }
