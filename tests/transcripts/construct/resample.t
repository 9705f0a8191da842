# resampling by nbeads (its notice, relative and scaled forms, refusals) and morphing with deform, also
# towards a knot file ("to" resamples the file's knot to the current count; a file that does not load
# keeps the knot)
> unknot 80
> nbeads +
*** this command is obsolete, use `refine nbeads' instead as
    (it works with links)
> param nbeads
nbeads = 81
> nbeads -
*** this command is obsolete, use `refine nbeads' instead as
    (it works with links)
> param nbeads
nbeads = 80
> nbeads -5
*** this command is obsolete, use `refine nbeads' instead as
    (it works with links)
> param nbeads
nbeads = 75
> nbeads mult 0.5
*** this command is obsolete, use `refine nbeads' instead as
    (it works with links)
> param nbeads
nbeads = 38
> nbeads 37
> nbeads 37
 *** knot already has that many beads
> verbose = 0
> nbeads 37
> verbose = 1
> nbeads 1
 *** bad value (1) for new number of beads
> nbeads 1:4:1:5
1 4 1 5
> param nbeads
nbeads = 42
> nbeads 2:4:1:5
2 4 1 5
> param nbeads
nbeads = 42
> nbeads 1:0:1:5
 *** bad value (0) for B!
> nbeads 1:2
 *** bad usage of command
> new = false
> unknot 10
> nbeads 20
 *** command only works for proper knots
> new = true
> line
> nbeads 10
> close info
close 0
> deform go
 *** no stored shape with this bead count
> unknot 10 1
> deform store
> param ncomps
ncomps = 0
> unknot 10 2
> deform go 0
> bead 0
1.000000 0.000000 0.000000
> unknot 10 1
> deform store
> unknot 20 2
> deform go 4
> param nbeads
nbeads = 10
> bead 0
1.000000 0.000000 0.000000
> unknot 10 1
> deform store
> unknot 10 3
> deform rgo 3
> bead 0
3.000000 0.000000 0.000000
> unknot 10 1
> deform store
> unknot 10 3
> deform interp x 0.25
> bead 0
1.500000 0.000000 0.000000
> deform twfix 1
Twist fixing while deforming set to on.
> deform twfix 0
Twist fixing while deforming set to off.
> unknot 60
> deform store
> torus 2 3 60
Constructing torus knot (2, 3)
> deform twfix 1
Twist fixing while deforming set to on.
> deform go 2
p = 0.000,  twist = -?\d+\.\d{6} (re)
p = 0.500,  twist = -?\d+\.\d{6} (re)
p = 1.000,  twist = -?\d+\.\d{6} (re)
> param atw
atw = true
> unknot 60
> deform store
> torus 2 3 60
Constructing torus knot (2, 3)
> deform interp x 0.25
p = 0.750,  twist = -?\d+\.\d{6} (re)
> deform twfix 0
Twist fixing while deforming set to off.
> deform wobble
 *** unknown option `wobble'
> unknot 10 3
> save r3.k
knot saved to `r3.k'
> unknot 120 2
> save r2.k
knot saved to `r2.k'
> unknot 10 1
> deform to r3.k
knot loaded from `r3.k'
> bead 0
3.000000 0.000000 0.000000
> unknot 80 1
> deform to r2.k 5
knot loaded from `r2.k'
> param nbeads
nbeads = 80
> bead 0
2.000000 0.000000 0.000000
> unknot 10 1
> deform by r3.k 0.25
knot loaded from `r3.k'
> bead 0
1.500000 0.000000 0.000000
> unknot 10 1
> deform by r3.k 0
knot loaded from `r3.k'
> bead 0
1.000000 0.000000 0.000000
> unknot 10 2
> deform by r3.k 1
knot loaded from `r3.k'
> bead 0
3.000000 0.000000 0.000000
> unknot 10 1
> deform to nosuch
 *** can't open file `nosuch'
> param ncomps
ncomps = 1
> bead 0
1.000000 0.000000 0.000000
> deform by nosuch 0.5
 *** can't open file `nosuch'
> param nbeads
nbeads = 10
> bead 0
1.000000 0.000000 0.000000
> new = false
> unknot 10 2
> save two.k
link saved to `two.k'
> new = true
> unknot 10 1
> deform to two.k
link loaded from `two.k'
 *** no stored shape with this bead count
> param ncomps
ncomps = 2
> sformat = 1
> deform twfix 0
Changing sformat to 0.
Twist fixing while deforming set to off.
> unknot 80
> nbeads +99999999999
 *** bad value (2147483647) for new number of beads
> nbeads 1:1:0:2147483647
1 1 0 2147483647
 *** bad value (2147483647) for new number of beads
> param nbeads
nbeads = 80
