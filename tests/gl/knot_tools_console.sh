#!/usr/bin/env bash
# knot_tools_console.sh PROGRAM SOURCE_ROOT — with windows, the knot tools answer where the user looks:
# `homfly`, `identify`, `homfly az` and `homfly mm` typed in the Command Window show their answers there
# (the line above the prompt reads as the same text echoed does) and in the log, a script's capture of
# `homfly` receives the polynomial, and the lines the tools read for themselves (the verbosity, the
# legacy road's notice) reach neither the window nor the log. Skipped without a display, xdotool or
# ImageMagick.
set -u
. "$(dirname "$0")/state_leaks.inc"

start 'torus 2 3' || exit 1
command_window_at
g=$(xwininfo -name "Nodarium Command Window")
cw_w=$(field "$g" Width)
cw_h=$(field "$g" Height)
# the band of ring line I counted from the bottom (0 the input line), across the window's text
band() { echo "$((cw_w - 20))x17+$((cw_x + 9))+$((cw_y + cw_h - 9 - 21 * $1 - 13))"; }
white() { convert "$work/$1.ppm" -fill black +opaque white -format '%[fx:mean*w*h]' info:; }

# typed LINE — as type_line, for lines that hold any of the extended regular expressions' operators
typed() {
  local seen pattern
  pattern="Nodarium> $(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
  seen=$(grep -c -E -- "$pattern" NDput.log 2>/dev/null)
  xdotool mousemove "$((cw_x + 300))" "$((cw_y + 60))"
  xdotool type --delay 15 "$1"
  xdotool key Return
  wait_for_log_count NDput.log "$pattern" $((${seen:-0} + 1)) 20 || fail "the typed line \"$1\" was not run"
}
# shown NAME — waits until the line above the prompt shows text, the same in two pictures in a row,
# and keeps it as NAME
shown() {
  _drawn() { picture "$1" "$(band 1)" && picture again "$(band 1)" && [ "$(white "$1")" != 0 ] &&
             [ "$(differ "$1" again)" = 0 ]; }
  wait_until "a line drawn above the prompt" 20 _drawn "$1"
}
# answers LINE TEXT — types LINE and waits until the line above the prompt reads TEXT as `echo' shows it
answers() {
  typed "echo $2"
  shown reference || { fail "echo $2 showed nothing"; return; }
  typed "$1"
  _as_echoed() { picture now "$(band 1)" && [ "$(differ now reference)" -lt 4 ]; }
  wait_until "\"$2\" above the prompt" 20 _as_echoed ||
    fail "$1: the line above the prompt is not \"$2\" ($(differ now reference) pixels differ)"
  grep -qxF -- "$2" NDput.log || fail "$1: no \"$2\" in the log: $(tail -5 NDput.log)"
}

answers homfly "HOMFLY polynomial: - 2L^2 - L^4 + M^2L^2"
answers identify "3_1"
answers "homfly az" "HOMFLY polynomial (a, z): -a^4 + a^2 z^2 + 2 a^2"
answers "homfly mm" "HOMFLY polynomial (Mathematica): -2*L^(2) - L^(4) + M^2*L^(2)"
# a capture takes the answer whole; printed again it reads as the answer
typed "lua . x = captureND('homfly')"
answers "lua . echoND(x)" "HOMFLY polynomial: - 2L^2 - L^4 + M^2L^2"
stop

[ "$(grep -c '^verbose = ' NDput.log)" = 0 ] || fail "the tools' verbosity readings reached the log: $(grep '^verbose = ' NDput.log | head -3)"
grep -q 'using legacy HOMFLY calculation' NDput.log && fail "the tools' legacy-road notice reached the log"
[ "$(grep -cxF 'HOMFLY polynomial: - 2L^2 - L^4 + M^2L^2' NDput.log)" = 4 ] ||
  fail "the log holds the polynomial $(grep -cxF 'HOMFLY polynomial: - 2L^2 - L^4 + M^2L^2' NDput.log) times, not 4 (two echoes, homfly, the capture printed)"

[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
