// video_commands.h — `video`, `ffmpeg` and `gentrace`: present in the language, with no work behind them.
#pragma once

// registers video, FFmpeg and ffmpeg
void DISPATCH_video();
// registers gentrace
void DISPATCH_tracer();
