#!/usr/bin/env bash
# The spun knot's movie: with a stand-in renderer on PATH, asmovie renders one frame after another at the
# turned angles, each a scene spliced from the template around the frame's patch; the renderer gets its
# frame numbers and the scene as separate arguments; a missing renderer is reported and the movie goes on;
# the scratch parts are gone afterwards.
# usage: spun_movie.sh PROGRAM SOURCE_ROOT
set -u
program=$1
root=$2
source "$root/tests/support/check_script.sh"

mkdir bin
cat >bin/raytracer <<'SH'
#!/bin/sh
# one line per call: the arguments, then what the scene holds
printf '%s|' "$@" >>calls.txt
printf 'patches=%s template=%s camera=%s\n' "$(grep -c '^patch SpunKnot (' "$3")" \
  "$(grep -c 'cv((0.0, 0.0, 0.0), 1.0)' "$3")" "$(grep -c '^camera (' "$3")" >>calls.txt
SH
chmod +x bin/raytracer

PATH="$work/bin:/usr/bin:/bin" "$program" -nographics >console.txt 2>&1 <<'IN'
unknot 40
splane 0 20
spin
asmovie 3 10 0 0
asmsetup run renderer
asmovie 1 0 5 0
IN

expected='-s0.000000|-e0.000000|sdl/spun.temp|patches=1 template=0 camera=1
-s1.000000|-e1.000000|sdl/spun.temp|patches=1 template=0 camera=1
-s2.000000|-e2.000000|sdl/spun.temp|patches=1 template=0 camera=1'
[ "$(cat calls.txt 2>/dev/null)" = "$expected" ] || fail "raytracer calls: $(cat calls.txt 2>/dev/null)"
[ "$(grep -c '^Frame ' console.txt)" = 4 ] || fail "expected four frames"
grep -qx 'Frame 2.000: 4D rotation (20.000, 0.000, 0.000).' console.txt || fail "frame 2 is not at 20 degrees"
grep -qx 'Frame 3.000: 4D rotation (30.000, 0.000, 0.000).' console.txt || fail "frame 3 does not go on from the movie before"
grep -qx 'Executing: raytracer -s1.000000 -e1.000000 sdl/spun.temp' console.txt || fail "no Executing line"
grep -q "can't start \`renderer'" console.txt || fail "the missing renderer is not reported"
grep -qx 'renderer finished with status -1' console.txt || fail "the missing renderer's status is not reported"
[ -d sdl ] || fail "no sdl folder made"
leftovers=""
for f in sdl/* sdl/.[!.]* spun.temp.*; do [ -e "$f" ] && leftovers="$leftovers $f"; done
[ -z "$leftovers" ] || fail "scratch parts left:$leftovers"

exit $((failures > 0))
