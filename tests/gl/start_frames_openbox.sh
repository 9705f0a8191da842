#!/usr/bin/env bash
# start_frames_openbox.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the start places by the windows' frames,
# under openbox (the rows of tests/gl/start_frames.inc).
set -u
manager=openbox
. "$(dirname "$0")/start_frames.inc"
