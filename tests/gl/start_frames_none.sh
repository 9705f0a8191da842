#!/usr/bin/env bash
# start_frames_none.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the start places by the windows' frames,
# with no window manager (the rows of tests/gl/start_frames.inc).
set -u
manager=none
. "$(dirname "$0")/start_frames.inc"
