# knot_box.sh — sourced by the drawing tests that compare a knot's size across window shapes.
#
# knot_box FILE — the size of the knot's box in a picture, "WIDTH HEIGHT" (the grey background trimmed)
knot_box() { convert "$1" -fuzz 3% -trim -format '%w %h' info:; }
# knot_box_fits FILE "W H" WIDTH HEIGHT — the picture's box is the 800x800 box W H scaled by HEIGHT / 800,
# within two pixels in each direction, and the box is well inside the picture; prints the box seen when not
knot_box_fits() {
  local got
  got=$(knot_box "$1")
  awk -v got="$got" -v ref="$2" -v w="$3" -v h="$4" 'BEGIN {
    split(got, g, " "); split(ref, r, " "); k = h / 800
    dw = g[1] - r[1] * k; dh = g[2] - r[2] * k
    exit !(dw <= 2 && dw >= -2 && dh <= 2 && dh >= -2 && g[1] < w - 4 && g[2] < h - 4) }' ||
    { echo "$got"; return 1; }
}
