# spline: OBJ curves loaded (one clamped, an unclamped and a clamped one from one file), listed, measured
# and sampled; a "parm u" line with more than numbers ends the file and runs nothing
> path NDHOME ../tests/fixtures/splines
> spline load c
open degree 3 bspline `c' with 4 control points added
bspline read from `c.obj' (n = 3, K = 3, q = 7)
> spline list
c: deg 3, tMin 0.000000, tMax 1.000000, #cps 4, #knots 8, open
> spline load bad
 *** bad data on line 8
> spline init
> spline load two knot
closed degree 3 bspline `knot' with 4 control points added
bspline read from `two.obj' (n = 3, K = 3, q = 7)
open degree 3 bspline `knot' with 4 control points added
bspline read from `two.obj' (n = 3, K = 3, q = 7)
> spline list
knot-1: deg 3, tMin 3.000000, tMax 4.000000, #cps 4, #knots 8, closed
knot-2: deg 3, tMin 0.000000, tMax 1.000000, #cps 4, #knots 8, open
> spline eval 8
> info
 2 components, 15 beads
 Number of sections: short direction (nseg) = 12,  long direction (ncur * nbeads) = 45
 Total number of polygons (nseg * ncur * nbeads) = 540.
 Link extent: x (-1.516, 2), y (-1, 0.9167), z (-0.25, 0.402).
 Centre of mass = (0.07778, 0.4335, 0.09172), R = 2.422, V = 4.394
> spline eqeval 4
> info
 2 components, 7 beads
 Number of sections: short direction (nseg) = 12,  long direction (ncur * nbeads) = 21
 Total number of polygons (nseg * ncur * nbeads) = 252.
 Link extent: x (-0.9336, 2), y (-1, 0.9166), z (-0.25, 0.3603).
 Centre of mass = (0.1494, 0.4013, 0.06224), R = 2.342, V = 3.432
> spline delete knot-2
spline `knot-2' deleted
> spline delete knot-2
 *** no spline with name `knot-2' found
> spline maxsize 9
 *** absurd value of 9 for maximum size
> spline maxsize 10
maximum size of vertices, control points or knots set to 10
> spline q
 *** unknown option `q'
