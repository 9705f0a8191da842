# four-dimensional knots: the spin plane, rotation planes and projections; spinning refused on a link, suspension warned; the spun arc shown by latitude and by slices, saved and read back
> splane
Current spin plane beads: 0 1   angle: 0.00
> saxes 1 0 3
4d rotation planes set to (0, 3), (0, 3), (2, 3).
> 4dto3d h
Current 4D --> 3D projection mode is the Hopf mapping.
> 4dto3d 3
Current 4D --> 3D projection mode is perspective.
> 4dto3d
Current 4D --> 3D projection mode is perspective.
> 4dcurve 1 1 0 90
 *** `4dcurve' is not built yet
> torus 2 4
Constructing 2-component torus link (2, 4)
> spin
 *** Spinning only implemented for proper knots.
> suspend
A suspended link may self intersect in 4d,
       but proceeding anyway.
Current 4D --> 3D projection mode is perspective.
> unknot 40
> splane 0 20
> spin
> spactivate -90 90
Activating from 0 to 600 of 600 segments.
> spactivate 10
Command needs at least two parameters (start and stop in                   degrees latitude.
> spslice 1 2 1
pole = 1, slice = 2, gap = 1
> spslice 1 0 1
pole = 1, slice = 0, gap = 1
 *** last two parameters must be non-zero.
> spin 370 -30
> spin tincr 2
> ssave s
Data saved to file `s.4ds'.
