#!/usr/bin/env bash
# panel_help.sh PROGRAM SOURCE_ROOT SEND_CLOSE XWD_PIXELS — the control panel's help button opens the help
# of the panel that is shown. In one run, on Main, then Surf, then Celtic, one click on "help" opens exactly
# one window "Nodarium Help" with the panel's text (white on black) from its top down to the "close window"
# button, labelled in black on the button's orange at the window's foot; a click on that button closes the
# window, and no help window is left behind. The DNA looping page of Cons shows its own help, not the
# constructions page's. Nothing complains about a missing help file.
set -u
. "$(dirname "$0")/state_leaks.inc"

# colour counts of a box of the screen
count() { xwd -root -silent | convert xwd:- -crop "$1" +repage -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean*w*h]' info:; }
# the help windows on the screen, and all of them (mapped or not)
visible_helps() { xdotool search --onlyvisible --name "Nodarium Help" 2>/dev/null | wc -l; }
all_helps() { xdotool search --name "Nodarium Help" 2>/dev/null | wc -l; }

start 'torus 2 3' || exit 1
# a help window of another program on this display would make the counts below wrong
n=$(all_helps)
[ "$n" = 0 ] || { fail "$n help windows of another program are on the display"; stop; exit 1; }
below=1
for panel in Main Surf Celtic; do
  if [ "$panel" != Main ]; then
    click_tab "$panel" "$below"
    below=2
  fi
  # "help" in the row of buttons under the tabs
  panel_click 272 61
  if ! wait_for_window "Nodarium Help" 20; then
    fail "the help button of $panel opened no help window"
    continue
  fi
  g=$(xwininfo -id "$win")
  w=$(field "$g" Width); h=$(field "$g" Height)
  x=$(field "$g" 'Absolute upper-left X'); y=$(field "$g" 'Absolute upper-left Y')
  # text in the upper and in the lower half of the text area, left of the middle (lines start at the left
  # edge): the picture fills the window, not a part of it
  half=$(((h - 60) / 2))
  _text_shown() {
    [ "$(count "$((w / 2))x${half}+$((x + 5))+$((y + 5))" white)" -gt 200 ] &&
      [ "$(count "$((w / 2))x${half}+$((x + 5))+$((y + 5 + half))" white)" -gt 200 ]
  }
  wait_until "the help text of $panel" 20 _text_shown ||
    fail "the help window of $panel shows no text over its height ($wait_seen)"
  # the label lies in the middle of the button, 20 pixels above the window's foot
  label="100x14+$((x + w / 2 - 50))+$((y + h - 34))"
  _labelled() { [ "$(count "$label" 'rgb(255,153,102)')" -gt 100 ] && [ "$(count "$label" black)" -gt 40 ]; }
  wait_until "the labelled close button" 10 _labelled ||
    fail "the close button of $panel's help shows no label ($(count "$label" black) black pixels)"
  [ -n "${keep_pictures:-}" ] && xwd -root -silent | convert xwd:- "$keep_pictures/panel_help-$panel.png"
  # the window is drawn: one click made one help window
  n=$(visible_helps)
  [ "$n" = 1 ] || fail "one click on $panel's help button left $n help windows on the screen"
  # over the button it lights up; then a click closes the window, and none is left
  xdotool mousemove $((x + w / 2)) $((y + h - 25))
  _lit() { [ "$(count "$label" 'rgb(255,204,153)')" -gt 100 ]; }
  wait_until "the close button lit under the pointer" 10 _lit || fail "the close button of $panel's help did not light up"
  xdotool click 1
  _closed() { local v a; v=$(visible_helps); a=$(all_helps); echo "$v shown, $a in all"; [ "$v" = 0 ] && [ "$a" = 0 ]; }
  wait_until "the help window closed" 10 _closed || fail "the close button did not close $panel's help ($wait_seen)"
  xdotool mousemove 1 1
done
# each page of a panel shows its own help: the DNA looping page of Cons opens a text of its own, longer
# than the constructions page's, so its help window is taller
# help_height — clicks "help", prints the help window's height and closes the window again
help_height() {
  panel_click 272 61
  wait_for_window "Nodarium Help" 20 || { echo 0; return; }
  local g
  g=$(xwininfo -id "$win")
  field "$g" Height
  # its close button, as above
  xdotool mousemove $(($(field "$g" 'Absolute upper-left X') + $(field "$g" Width) / 2)) \
    $(($(field "$g" 'Absolute upper-left Y') + $(field "$g" Height) - 25)) click 1
  _gone() { [ "$(all_helps)" = 0 ]; }
  wait_until "the help window gone" 10 _gone >/dev/null || fail "a help window stayed open"
  xdotool mousemove 1 1
}
command_window_at
click_tab Cons 2
cons_height=$(help_height)
type_line "panel set CONS 2"
dna_height=$(help_height)
echo "help window heights: constructions $cons_height, DNA looping $dna_height"
[ "$cons_height" -gt 0 ] && [ "$dna_height" -gt $((cons_height + 100)) ] ||
  fail "the DNA page's help window is $dna_height pixels high, the constructions page's $cons_height: not a text of its own"
grep -E "can't open file|no help file available" NDput.log "$work/out" && fail "a help file was missing"

stop
[ "$failures" = 0 ] || { tail -20 "$work/err"; exit 1; }
echo "ok"
