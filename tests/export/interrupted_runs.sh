#!/usr/bin/env bash
# Long volume, JVX, PostScript, mesh and per-bead runs hear the hang-up signal: ovoxel (inside a slice), voxel
# (while it marks the knot), jvxout in each drawing mode (tubes, cylinders, beads) and while it fixes the
# twist, the bead and stick SDL, the line OBJ, the stick animation, the PostScript pictures (of tubes and of
# cylinders, between their passes and while they write), the OBJ mesh (while it builds the mesh, and objout
# while it writes), the level map (bead by bead), and the files drawn through the drawing styles while their
# drawing runs (STL, vertex list, Bezier patches, NURBS and DXF surfaces, paths, DXF polygons and faces, OBJ;
# as tubes, cylinders, bevelled cylinders, beads and sticks, mesh tubes) say "interrupting mildly..." within a
# second and a half of the signal, on a line of its own after progress text, as the complaint that the file
# was not written is, print no line that only a whole run prints ("Done.", "Data written to file", "Writing
# file"), keep the old file whole (a slice file is either its old self or a whole new slice) and leave no
# temporary; the next typed line is answered within the same bound. Without the stop each run takes from
# seconds to minutes: a drawn file of a million beads stops writing at once but goes on drawing, unwritten,
# for 4 to 10 s before the next line is answered. ovoxel's complaint about a slice it cannot write begins its
# own line after its marks.
# usage: interrupted_runs.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"
source "$root/tests/support/wait.sh"
source "$root/tests/support/piped_run.sh"
pid=
trap 'exec 7>&- 2>/dev/null; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# how long the notice, and the answer to the next line, may take after the signal, measured from the
# signal to the moment it is seen (the poll adds up to a tenth of a second): here the notice comes within a
# quarter of a second and the answer within half a second, and the bound leaves
# room for a loaded machine and the sanitised build; a run that does not hear the signal goes on for
# seconds to minutes (the twist fix of a million beads alone about 9 s, the mesh of a million beads
# about 43 s) and prints its whole-run line
notice_seconds=1.5
# the row's own output (from line $from on) holds a line matching
said_since() { tail -n "+$from" out | grep -q -E -- "$1"; }
temporary_exists() {
  local f
  for f in .nd-save-*; do [ -e "$f" ] && return 0; done
  return 1
}

# what | setup lines (;-separated) | the long line | what it is seen running by (a line of its output, or
# "temporary" for its file's temporary) | the old files (N slices: 1 .. N, else one name) | the words of a
# whole run
cases=(
  "ovoxel|torus 2 3 3000|ovoxel 120 1|^\*0|120 slices|Done\."
  "voxel|torus 2 3 3000|voxel 100 3000000 1|long-voxel\$|100 slices|Writing file"
  "jvxout tubes|allocate 200000;torus 2 3 100000;mode s|jvxout old|temporary|old.jvx|Data written"
  "jvxout cylinders|allocate 200000;torus 2 3 100000;mode c|jvxout old|temporary|old.jvx|Data written"
  "jvxout beads|allocate 200000;torus 2 3 100000;mode b|jvxout old|temporary|old.jvx|Data written"
  "the twist fix of jvxout|allocate 1000000;torus 2 3 1000000|jvxout old|temporary|old.jvx|Data written"
  "bssdl|allocate 1000000;torus 2 3 1000000|bssdl old|temporary|old-b.sdl|Bead data written"
  "lobjout|allocate 1000000;torus 2 3 1000000|lobjout old|temporary|old.obj|line OBJ written"
  "anout|allocate 1000000;torus 2 3 1000000|anout old|temporary|old.anim|Data written"
  "psout|allocate 1000000;torus 2 3 1000000|psout old|writing PostScript|old.eps|PostScript written"
  "psout of cylinders|allocate 1000000;torus 2 3 1000000;mode c|psout old|Writing raw cylinders|old.eps|PostScript written"
  "export of the mesh|allocate 1000000;torus 2 3 1000000|export old|temporary|old.obj|OBJ exported"
  "objout|allocate 1000000;torus 2 3 1000000|objout old|writing vertices|old.obj|data written"
  "qmap of beads and sticks|allocate 1000000;torus 2 3 1000000|qmap bns old|temporary|old.map|QMAP output"
  "qmap of slabs|allocate 1000000;torus 2 3 1000000|qmap slabs old|temporary|old.map|QMAP output"
)
# the files drawn through the drawing styles, interrupted while they draw (the twist fix is off, so the
# signal finds the drawing itself)
drawn="allocate 1100000;torus 2 3 1000000;smart = false"
cases+=(
  "stlout of tubes|$drawn|stlout old|temporary|old.stl|written to file"
  "vertex of tubes|$drawn|vertex old|temporary|old.vert|Data written"
  "vertex of cylinders|$drawn;mode c|vertex old|temporary|old.vert|Data written"
  "vertex of beads and sticks|$drawn;mode cb|vertex old|temporary|old.vert|Data written"
  "vertex of mesh tubes|$drawn;mode x|vertex old|temporary|old.vert|Data written"
  "povray of tubes|$drawn|povray old|temporary|old.pov|data written"
  "povray of cylinders|$drawn;mode c|povray old|temporary|old.pov|data written"
  "dxf of tubes|$drawn|dxf old|temporary|old.dxf|Data written"
  "dxf of cylinders|$drawn;mode c|dxf old|temporary|old.dxf|Data written"
  "sdl of tubes|$drawn|sdl old|temporary|old.sdl|Data written"
  "kpath of tubes|$drawn|kpath old|temporary|old|Data written"
  "pdxf of tubes|$drawn|pdxf old|temporary|old.dxf|Data written"
  "pgdxf of bevelled cylinders|$drawn;mode V|pgdxf old|temporary|old.dxf|Data written"
  "objout of tubes|$drawn|objout old|temporary|old.obj|data written"
)

mkfifo in
"$program" -nographics <in >out 2>&1 &
pid=$!
exec 7>in
echo old >reference
notices=0
for entry in "${cases[@]}"; do
  IFS='|' read -r what setup line seen old whole <<<"$entry"
  rm -f ./[0-9]* mydim old.* old-*
  if [[ $old == *" slices" ]]; then
    for k in $(seq "${old% slices}"); do echo old >"$k"; done
    echo old >mydim
  else
    echo old >"$old"
  fi
  send "reset"
  tr ';' '\n' <<<"$setup" >&7
  from=$(($(wc -l <out) + 1))
  tr ';' '\n' <<<"echo long-$what;$line" >&7
  if [ "$seen" = temporary ]; then
    wait_until "$what to write its temporary" 60 temporary_exists || fail "$what never began to write: $(tail -3 out)"
  else
    wait_until "$what to run" 60 said_since "$seen" || fail "$what never began: $(tail -3 out)"
  fi
  kill -HUP "$pid"
  signalled=$(wait_now)
  notices=$((notices + 1))
  if wait_until "the notice of $what" 60 at_least "$notices" 'interrupting mildly\.\.\.'; then
    wait_past "$signalled" "$notice_seconds" &&
      fail "$what: the notice came more than $notice_seconds s after the signal"
  else
    fail "$what: no notice after the signal"
  fi
  send "echo answered-$what"
  if wait_until "the line after $what" 60 at_least 1 "answered-$what\$"; then
    wait_past "$signalled" "$notice_seconds" &&
      fail "$what: the next line was answered more than $notice_seconds s after the signal"
  else
    fail "$what: the next line was not answered"
  fi
  said=$(tail -n "+$from" out)
  grep -qE -- "$whole" <<<"$said" && fail "$what: said \"$whole\" though interrupted"
  grep -qE -- '[0-9]interrupting' <<<"$said" && fail "$what: the notice follows the progress marks on their line"
  # after progress text without a line end ("writing vertices: "), the notice and the complaint begin
  # their own lines
  grep -qxE -- '(Nodarium> )*interrupting mildly\.\.\.' <<<"$said" ||
    fail "$what: the notice does not stand on its own line"
  if [[ $old == *" slices" ]]; then
    size=$(awk '{ print $2 * $2 }' <<<"$line")
    for k in $(seq "${old% slices}"); do
      cmp -s reference "$k" || [ "$(stat -c %s "$k")" = "$size" ] || fail "$what: slice $k is neither old nor whole"
    done
    cmp -s reference "${old% slices}" || fail "$what: the last slice was written though interrupted"
    cmp -s reference mydim || fail "$what: mydim was written though interrupted"
  else
    cmp -s reference "$old" || fail "$what: the interrupted run replaced $old"
    grep -qxF -- " *** \`$old' not written" <<<"$said" || fail "$what: did not say on a line of its own that $old was not written"
  fi
  temporary_exists && fail "$what: a temporary was left behind: $(echo .nd-save-*)"
done
kill -0 "$pid" 2>/dev/null || fail "a hang-up ended the program"
# a surface patch written after an interrupted file is whole: the stop of the file before it is not its own
send "reset" "unknot 40" "splane 0 20" "spin" "spsdl k" "echo spun-written"
wait_until "the spun patch" 60 at_least 1 'spun-written$' || fail "the spun patch was not written"
[ "$(grep -c "cv((" k.sdl 2>/dev/null)" = $((21 * (30 + 3))) ] ||
  fail "the spun patch after an interrupted file is not whole: $(grep -c "cv((" k.sdl 2>/dev/null) control vertices"
send "exit"
exec 7>&-
wait "$pid"
pid=

# a slice that cannot be written: the complaint begins its own line after the marks
mkfifo 3
"$program" -nographics >marks.txt 2>&1 <<<$'torus 2 3 20\novoxel 6 1\necho after'
grep -qx -- "\*0\*1\*2" marks.txt || fail "the marks do not end their line before the complaint: $(grep -F '*0' marks.txt)"
grep -qx -- " \*\*\* \`3' is not a regular file" marks.txt || fail "the complaint is not on its own line"
grep -q 'Done\.' marks.txt && fail "ovoxel said Done. though a slice was not written"
grep -q 'after$' marks.txt || fail "the line after ovoxel was not answered"

if [ "$failures" -ne 0 ]; then
  echo "--- output:"
  tail -30 out
  exit 1
fi
echo "every interrupted run stopped and kept its files"
