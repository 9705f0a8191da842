#!/usr/bin/env bash
# start_frames_twm.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the start places by the windows' frames,
# under twm (the rows of tests/gl/start_frames.inc).
set -u
manager=twm
. "$(dirname "$0")/start_frames.inc"
