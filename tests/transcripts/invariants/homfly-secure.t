# running securely, the HOMFLY program is never started
args: -securely
> torus 2 5
Constructing torus knot (2, 5)
> homfly legacy
using legacy HOMFLY calculation
> homfly
 *** running securely: no outside program is started
