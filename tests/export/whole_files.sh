#!/usr/bin/env bash
# whole_files.sh PROGRAM SOURCE_ROOT [display] — every writer pointed at a trefoil, a link of three
# components, a table knot and an open arc, each file opened by the program its users open it with:
# DXF meshes by ezdxf, OBJ by assimp and (converted to STL) admesh, JVX by xmllint and a winding check,
# MRC by mrcfile's validator, AU by sox, the squashed PGM and the psmode 10 and 0 EPS (rendered by
# Ghostscript) by their pixels, and a METAFONT character that cannot be made leaves no file.
# With "display" (a drawing test, under X): the tiled image keeps the view's shape for 3 x 2 tiles, and
# the control panel and the Command Window are written with their own pixels.
set -u
program=$1
root=$2
mode=${3:-}
source "$root/tests/support/check_script.sh"
# Debian's own interpreter, the one its ezdxf, mrcfile and numpy are installed for
export PATH="/usr/bin:/bin:$PATH"

# admesh's report of an STL as NAME.admesh: it echoes the binary header's bytes, so it is kept as bytes
admesh_report() { admesh "$1.stl" >"$1.admesh" 2>&1 || fail "admesh could not read $1.stl"; }

if [ "$mode" != display ]; then
  "$program" -nographics >console.txt 2>&1 <<'IN'
torus 2 3
open all
dxf d
sdxf sd 2 3
sdl d
objout normals k
export -mat eo
torus 2 3
mode cb
objout ob
jvxout jb
mode 1
torus 2 3
export -mat e
stlout flavour binary
stlout t
torus 3 3
export -mat l
load 8.19
mrcout v.pgm
mrcout v
torus 2 3
mrcout big
sound format float
sound s 1
sound format short
sound s16 1
sound format wav1
sound w 1
torus 2 3
mf A kc w
load 3.1
mf A k31 w
torus 2 3
psmode = 10
psout p10
psmode = 0
psout p0
IN

  # the meshes that are closed surfaces: every OBJ through assimp into STL, then admesh
  for f in e eo l; do
    assimp export "$f.obj" "$f.stl" >"assimp-$f.txt" 2>&1 || fail "assimp could not convert $f.obj: $(tail -3 "assimp-$f.txt")"
    admesh_report "$f"
  done
  admesh_report t
  for f in k ob e eo l; do
    assimp info "$f.obj" >"info-$f.txt" 2>&1 || fail "assimp info refused $f.obj: $(grep -a -i error "info-$f.txt" | head -3)"
    grep -a -q -i "error" "info-$f.txt" && fail "assimp info on $f.obj: $(grep -a -i error "info-$f.txt" | head -3)"
  done
  xmllint --noout jb.jvx 2>xmllint.txt || fail "xmllint: $(head -3 xmllint.txt)"
  for f in s.au s16.au w.wav; do
    sox "$f" -n stat >"sox-$f.txt" 2>&1 || fail "sox could not read $f"
  done
  # the float samples made 16-bit: a sample of full scale would clip
  sox s.au s-short.wav >"sox-s-short.wav.txt" 2>&1 || fail "sox could not convert s.au"
  for f in p10 p0; do
    for dpi in 72 216; do
      gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=ppmraw -r$dpi -sOutputFile=$f-$dpi.ppm $f.eps >gs.txt 2>&1 ||
        fail "gs could not render $f.eps at $dpi dpi: $(head -3 gs.txt)"
    done
  done
  [ ! -e kc.mf ] || fail "the character that could not be made left kc.mf"
  python3 "$root/tests/export/whole_files.py" files "$work" || failures=$((failures + 1))
else
  [ -n "${DISPLAY:-}" ] || { echo "no X display, skipped"; exit 77; }
  source "$root/tests/support/wait.sh"
  export LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0
  # the program runs its main loop (the windows draw as a user sees them); the lines run from a script
  cat >pictures.nds <<'NDS'
load 8.19
imtile big3.ppm 3 2
imtile big2.ppm 2 2
imgout window cpanel
imgout cp.ppm
imgout window command
imgout cw.ppm
imgout window view
NDS
  ( timeout 80 "$program" -log -start '<pictures.nds' >console.txt 2>&1; echo $? >status ) &
  wait_for_log NDput.log "image written to file .cw.ppm" 70 || fail "no pictures: $(tail -5 console.txt)"
  wait_for_window "Nodarium Control Panel" 5 && panel=$win || fail "no control panel"
  wait_for_window "Nodarium Command Window" 5 && command_window=$win || fail "no Command Window"
  # the windows as the screen shows them once they are drawn (the panel's widgets, the console's text)
  colours() { xwd -id "$1" -silent | convert xwd:- -format %k info:; }
  drawn() { [ "$(colours "$1")" -gt 2 ]; }
  xdotool mousemove 400 400
  wait_until "the control panel's widgets" 30 drawn "$panel" || fail "the control panel shows no widgets"
  wait_until "the Command Window's text" 30 drawn "$command_window" || fail "the Command Window shows no text"
  xwd -id "$panel" -silent | convert xwd:- panel-screen.ppm
  xwd -id "$command_window" -silent | convert xwd:- command-screen.ppm
  # exit typed in the Command Window
  xdotool mousemove 1100 800
  xdotool type --delay 20 "exit"
  xdotool key Return
  wait_until "the program to end" 30 test -s status || fail "the program did not end"
  [ "$(cat status 2>/dev/null)" = 0 ] || fail "the program ended with status $(cat status 2>/dev/null)"
  python3 "$root/tests/export/whole_files.py" pictures "$work" || failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "whole files: all checks passed"
