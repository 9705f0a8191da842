# the trform maps: refusals of undefined positions leave the knot, the forms and their complaints
> line
> bead 1
0.000000 0.000000 1.000000
> trform toroidal
 *** transformation undefined at bead 0
> bead 1
0.000000 0.000000 1.000000
> trform toroidal 2
 *** transformation undefined at bead 0
> trform wobble
 *** unknown option `wobble'
> trform radcyl
 *** needs more arguments
> trform radcyl 5
> bead 1
5.000000 0.000000 1.000000
> trform icosahedron 20
 *** bad value `20' for parameter
> trform legendre
 *** doesn't work for open components
> unknot 10 1
> trform thetastretch 2
> bead 1
0.309017 0.951057 0.000000
> trform stellate
> param nbeads
nbeads = 20
> unknot 10 1
> trform conformal 0
 *** transformation undefined at bead 0
> bead 0
1.000000 0.000000 0.000000
