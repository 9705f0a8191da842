# Counts that size memory or index tables: a count that overflows, is past memory or is negative is
# refused with a complaint, the program goes on, and what was built before stays as it was.
# A 3 by 2 Celtic grid survives every refused size and still makes its knot; a wave table too large to
# hold leaves no slots; the icosahedron's refinement is bounded; a sound may not last negative seconds;
# the portal's lights change without a window to redraw.
> celtic grid 3 2
> celtic diagram
24 knot path segments in 1 component, 7 crossings, 0 nugatory crossings, smallest component 24 points
> celtic grid 2147483647
 *** couldn't get memory
> celtic grid 100000 100000
 *** couldn't get memory
> celtic cgrid 2147483647
 *** couldn't get memory
> celtic border 2147483647
 *** couldn't get memory
> celtic box 2147483647 2147483647 2147483647
using new method
 *** couldn't get memory
24 knot path segments in 1 component, 7 crossings, 0 nugatory crossings, smallest component 24 points
Celtic knot copied to Nodarium arena, 48 beads, 1 component, 7 crossings.
> celtic box 100000 100000 100000
using new method
 *** couldn't get memory
24 knot path segments in 1 component, 7 crossings, 0 nugatory crossings, smallest component 24 points
Celtic knot copied to Nodarium arena, 48 beads, 1 component, 7 crossings.
> wavefront nwaves 5
> wavefront nwaves
current number of soundwaves is 5
> wavefront nwaves 2147483647
 *** couldn't get memory
> wavefront nwaves
current number of soundwaves is 0
> test icos 2147483647
 *** icosahedron subdivision level 2147483647 is too deep (at most 12)
> torus 2 3
Constructing torus knot (2, 3)
> sound x -5
 *** length of -5 seconds is negative, nothing written
> portal ds 1 1
> echo alive
alive
