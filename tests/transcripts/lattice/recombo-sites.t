# `bfacf recombo list' and `orient' on the engine's knot: each site with its kind, and the bead arrays turned into
# the first site's frame (its first edge's start at the origin); a knot without sites says so. The record's range
# takes its two ends in either order, refuses negative or too large ends, and after a refusal while recording
# reports the range in force. An empty engine's energy report prints nothing.
> bfacf ereport
> bfacf news EEENNWSWNWSS
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
> bfacf recombo list
edge (0, 0, 0) --> (-1, -1, 0) in direct repeat
> bfacf recombo orient
> coords
Component 0:
 11 <--   0 -->   1   loc = (1.000, 2.000, 0.000)  1.000 bend 90.000000
  0 <--   1 -->   2   loc = (1.000, 1.000, 0.000)  1.000 bend 0.000000
  1 <--   2 -->   3   loc = (1.000, 0.000, 0.000)  1.000 bend 0.000000
  2 <--   3 -->   4   loc = (1.000, -1.000, 0.000)  1.000 bend 90.000000
  3 <--   4 -->   5   loc = (0.000, -1.000, -0.000)  1.000 bend 0.000000
  4 <--   5 -->   6   loc = (-1.000, -1.000, -0.000)  1.000 bend 90.000000
  5 <--   6 -->   7   loc = (-1.000, 0.000, -0.000)  1.000 bend 90.000000
  6 <--   7 -->   8   loc = (0.000, 0.000, -0.000)  1.000 bend 90.000000
  7 <--   8 -->   9   loc = (0.000, 1.000, 0.000)  1.000 bend 90.000000
  8 <--   9 -->  10   loc = (-1.000, 1.000, 0.000)  1.000 bend 90.000000
  9 <--  10 -->  11   loc = (-1.000, 2.000, 0.000)  1.000 bend 90.000000
 10 <--  11 -->   0   loc = (0.000, 2.000, 0.000)  1.000 bend 0.000000
> bfacf news NNNEEESSSWWW
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
> bfacf recombo list
> bfacf recombo orient
can't find a suitable site
> bfacf recombo stats range
recording recombo sites at distances from 0 to 108
> bfacf recombo stats range 50 20
recording recombo sites at distances from 20 to 50
> bfacf recombo stats range 6 3
recording recombo sites at distances from 3 to 6
> bfacf recombo stats range -1 5
 *** one or both of the values `-1' or `5' are absurd
> bfacf recombo stats range 0 16009
 *** one or both of the values `0' or `16009' are absurd
> bfacf recombo stats range
recording recombo sites at distances from 3 to 6
> bfacf recombo stats open r.csv
writing recombo data to file `r.csv'
> bfacf recombo stats range 1 2
 *** operation not permitted whilst data recording!
recording recombo sites at distances from 3 to 6
> bfacf recombo stats close
closing recombo record file `r.csv'
> bfacf ereport
A = 0.010000, kappa = 0.320000, nu = -0.260000, E = 0.066899
