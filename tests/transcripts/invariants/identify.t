# the knot named by the identification scripts from the table of prime knots, and the HOMFLY scripts
> identify
 *** nothing loaded
> torus 2 3
Constructing torus knot (2, 3)
> identify
3_1
> homfly
HOMFLY polynomial: - 2L^2 - L^4 + M^2L^2
> homfly mm
HOMFLY polynomial (Mathematica): -2*L^(2) - L^(4) + M^2*L^(2)
> homfly az
HOMFLY polynomial (a, z): -a^4 + a^2 z^2 + 2 a^2
> homfly legacy
using legacy HOMFLY calculation
> homfly
 - 2L^2 - L^4 + M^2L^2
> homfly legacy
not using legacy HOMFLY calculation
> reflect z
> id
3_1 (mirror image)
> braid -closed -strings 3 AbAb
> id
4_1
> torus 2 5
Constructing torus knot (2, 5)
> id
5_1
10_132
> unknot
> id
0_1
> torus 2 11
Constructing torus knot (2, 11)
> id
not a knot of the table (prime knots up to ten crossings)
