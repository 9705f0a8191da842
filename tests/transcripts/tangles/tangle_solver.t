# the tangle solver's front end: a distance-one solve, its script and a get, refusals, options; holders from the crossings of a torus knot
> tsolver legacy
using Vexilon Modern
> tsolver get ul
 *** Nothing to get.
> tsolver 1 1 3 1

> tsolver last
% A=1 B=1 Z=3 V=1 f1=1 g1=1 filter=1 f2=1 g2=-1 N=0 i=0 j=1 flags=77
% ignore=1 filter_f2g2=1, Vexilon-X
tsolver new 1 1 h ?
tsolver title "Solution #1 of 1 for h = 0: A = 1, B = 1, Z = 3, V = 1"
tsolver title "Vexilon-X Dozez Version [A-Z][a-z][a-z] [0-9]+ [0-9]{4}" (re)
tsolver eqbox "11*_*z1s" "1"
tsolver annote "N(-1/2 + 1/1) = N(1/1)"
tsolver eqbox "11*_*z1zs" "3"
tsolver annote "N(-1/2 + 1/-1) = N(3/1)"
> tsolver get lr


More options to control the dynamics can be found on the `Dyna' panel.

> param ncomps
ncomps = 1
> xing
3
> tsolver 6 4 3 1
> tsolver tdist x
 *** Unknown option, use one of: comp  uncomp
> tsolver xyzzy
 *** unknown Vexilon option `xyzzy'
> tsolver option
!Choose one of: cat rat zero
> tsolver option zero
option is off
> tsolver option zero
option is on
> tsolver new 1
 *** Needs four parameters.

> torus 2 3
Constructing torus knot (2, 3)
> template auto
> tholder
3 tangle holders
 0: 90 35 91 34  radius: 0.956  centre: -8.18 0.00 0.00  RHS: u: -0.00 1.00 0.00  v: -1.00 -0.00 0.00  w: 0.00 0.00 1.00
 1: 55 0 56 104  radius: 0.880  centre: 4.05 -7.07 0.00  RHS: u: -0.86 -0.51 0.00  v: 0.51 -0.86 0.00  w: -0.00 0.00 1.00
 2: 20 70 21 69  radius: 0.880  centre: 4.05 7.07 0.00  RHS: u: 0.86 -0.51 0.00  v: 0.51 0.86 0.00  w: -0.00 -0.00 1.00
