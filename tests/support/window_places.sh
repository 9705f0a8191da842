# window_places.sh — sourced by the drawing drivers that check where windows stand on the screen: a
# window's place as the X server has it, and arithmetic on places written WxH+X+Y.

# window_place ID — prints the window's place WxH+X+Y (its absolute position); fails when the server
# does not know the window
window_place() {
  local g
  g=$(xwininfo -id "$1" 2>/dev/null) || return 1
  printf '%s\n' "$g" | awk -F: '
    /Absolute upper-left X/ { x = $2 + 0 } /Absolute upper-left Y/ { y = $2 + 0 }
    /^ *Width:/ { w = $2 + 0 } /^ *Height:/ { h = $2 + 0 }
    END { printf "%dx%d+%d+%d\n", w, h, x, y }'
}

# place_fields PLACE — prints its width, height, x and y, separated by blanks
place_fields() { printf '%s\n' "$1" | sed 's/[x+]/ /g'; }

# within_screen PLACE WIDTH HEIGHT — true when the place lies wholly on a screen of that size
within_screen() {
  local w h x y
  read -r w h x y <<<"$(place_fields "$1")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$2" ] && [ $((y + h)) -le "$3" ]
}

# places_meet PLACE PLACE — true when the two places overlap or touch (no pixel between them)
places_meet() {
  local w1 h1 x1 y1 w2 h2 x2 y2
  read -r w1 h1 x1 y1 <<<"$(place_fields "$1")"
  read -r w2 h2 x2 y2 <<<"$(place_fields "$2")"
  [ "$x1" -le $((x2 + w2)) ] && [ "$x2" -le $((x1 + w1)) ] && [ "$y1" -le $((y2 + h2)) ] && [ "$y2" -le $((y1 + h1)) ]
}

# inside_place PLACE X Y — true when the screen point lies in the place
inside_place() {
  local w h x y
  read -r w h x y <<<"$(place_fields "$1")"
  [ "$2" -ge "$x" ] && [ "$2" -lt $((x + w)) ] && [ "$3" -ge "$y" ] && [ "$3" -lt $((y + h)) ]
}

# window_frame_id ID — prints the id of the window's frame: its ancestor just below the root (a window
# manager's frame; the window itself without a manager); fails when the server does not know the window
window_frame_id() {
  local w=$1 tree parent
  while :; do
    tree=$(xwininfo -tree -id "$w" 2>/dev/null) || return 1
    parent=$(printf '%s\n' "$tree" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$parent" ] && [ "$parent" != 0x0 ] || return 1
    printf '%s\n' "$tree" | grep -q '^ *Parent window id: 0x[0-9a-f]* (the root window)' && break
    w=$parent
  done
  printf '0x%x\n' "$w"
}

# window_frame ID — prints the place WxH+X+Y of the window's frame, the frame's own border included
window_frame() {
  local f
  f=$(window_frame_id "$1") || return 1
  xwininfo -id "$f" 2>/dev/null | awk -F: '
    /Absolute upper-left X/ { x = $2 + 0 } /Absolute upper-left Y/ { y = $2 + 0 }
    /^ *Width:/ { w = $2 + 0 } /^ *Height:/ { h = $2 + 0 } /^ *Border width:/ { b = $2 + 0 }
    END { printf "%dx%d+%d+%d\n", w + 2 * b, h + 2 * b, x, y }'
}
