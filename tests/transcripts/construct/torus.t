# torus knots and links: automatic and given bead counts, mirror images, the crossing-number index, profiles and the refusals
> torus 2 3
Constructing torus knot (2, 3)
> name
torus knot (2, 3)
> param nbeads
nbeads = 80
> torus 2 4
Constructing 2-component torus link (2, 4)
> name
2-component torus link (2, 4)
> param ncomps
ncomps = 2
> torus 2 4 5
 *** less than 3 beads per component
> name
2-component torus link (2, 4)
> param nbeads
nbeads = 80
> torus -2 3
Constructing torus knot (-2, 3)
> torus 2 3 0
Constructing torus knot (2, 3)
> param nbeads
nbeads = 24
> torus 2 3 -1
Constructing torus knot (2, 3)
> param nbeads
nbeads = 80
> torus number 2
Constructing 2-component torus link (2, 2)
> torus number 3
Constructing torus knot (2, 3)
> torus number 7
Constructing 3-component torus link (3, 3)
> name
3-component torus link (3, 3)
> param nbeads
nbeads = 78
> torus 2 3 80 8.25 0
Constructing torus knot (2, 3) (80 beads, R = 8.250000, d = 0.000000)
> torus 2 3 80 0 0
 *** bad value for parameter
> torus 1 2 3 4 5 6 7 8
 *** incorrect number of arguments
> torus function 4
 *** unknown option `4'
> torus function 2
> torus 2 3
Constructing torus knot (2, 3)
> torus f 0
> torus 3 0
Constructing (torus knot|3-component torus link) \(3, [3-9]\) (re)
> torus -3 0
Constructing (torus knot|3-component torus link) \(-3, [3-9]\) (re)
> toru 2 5
Constructing torus knot (2, 5)
