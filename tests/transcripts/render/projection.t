# project turns the knot so a direction becomes the z axis, for all or some components, and refuses
# bad directions, beads and components with the knot unchanged; the triad form maps the axes onto a
# frame; without graphics blink does nothing
> unknot 4 1
> translate bead 0 1 2 3
> project x
projecting components #0 to #0 in direction (1.000000, 0.000000, 0.000000)
axes: (0.000, -1.000, 0.000), (0.000, 0.000, -1.000), (1.000, 0.000, 0.000)
> bead 0
-2.000000 -3.000000 1.000000
> project z
 *** usage: project X Y Z   project x   project y   project r
> project
 *** usage: project X Y Z   project x   project y   project r
> project 0 0 1 9
 *** usage: project X Y Z   project x   project y   project r
> project 0 0 0
 *** null vector specified for projection direction!
> project b 3 3
 *** must be different beads
> project b 0
 *** invalid or missing parameters
> project b 0 9
 *** invalid or missing parameters
> project triad 6
*** bad usage
> project triad 1 0 0 2 0 0
 *** vectors u and v are parallel
> project triad 0 0 0 0 1 0
 *** one of the vectors is a zero vector
> bead 0
-2.000000 -3.000000 1.000000
> unknot 4 1
> translate bead 0 0 1 0
> project triad 1
> bead 0
0.000000 0.000000 -1.000000
> unknot 4 1
> translate bead 0 0 0 5
> bead 1
\S+ \S+ 5.000000 (re)
> project 0 1 0 last
projecting components #0 to #0 in direction (0.000000, 1.000000, 0.000000)
axes: (.*) (re)
> seed 5
> project minxings 3
projecting in 10 random directions
\tfound min of 0 xings (re)
projecting components #0 to #0 in direction (.*) (re)
axes: (.*) (re)
> verbose = 0
> project r
> cmode 1 30
> blink k1 k2
> blink ?
