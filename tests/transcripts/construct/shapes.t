# shape transformations: fitting, scaling, alignment, swirl, skew, stretch and reflection
> unknot 4 1
> fitto length 8
> bead 0
1.414214 0.000000 0.000000
> length
Length in short direction = 5.654867
#0: Nb 4 tot 8.000000 aspect 1.41 min 2.000000 (0) max 2.000000 (3) max/min 1.000000 aver 2.000000
> align tosaved
 *** no axes saved
> align bogus
 *** unknown option `bogus' (choose from: triangle axes ncaxes save tosaved stick xing bead cyl)
> fitto bogus
 *** Unknown option (choose from: x y z npx npy npz radius mindist length avlength thickness)
> fitto npz 1
> fitto natsize 0.5 2 1
 *** Bad value of `1' for number of steps
> fitto natsize 0.5 2 109
 *** Bad value of `109' for number of steps
> fitto natsize
Looking for natural size of link with current dynamics settings,
scaling from 0.50 to 2.00 in 10 steps.
1.00:0.10 (current)  0.50:0.10 	0.58:0.01 	0.68:0.09 	0.79:0.10 	0.93:0.10 	1.08:0.10 	1.26:0.10 	1.47:0.10 	1.71:0.10 	2.00:0.10 	
Scaling link by 0.583265
> fitto length -1
 *** needs a positive argument, not -1.000000
> unknot 4 1
> scale 2
> bead 1
0.000000 2.000000 0.000000
> scale 1 1 3 last
> scale 1 2 3 4 5
 *** Wrong number of arguments.
> scale 1 1 1 7
 *** value 7 is out of range
> scale keep 0
 *** scale factor must be positive
> scale keep 2
> bead 0
4.000000 0.000000 0.000000
> unknot 12 2
> align axes ratio
ratio of maximum to minimum moment is 2
> align save
saved the axes, to align another knot to
these axes, enter `align tosaved'
> unknot 8 2
> align tosaved
> cofm
-0.000000 -0.000000 0.000000
> unknot 4 1
> translate 0 0 1
> swirl z 90
> bead 0
0.000000 -1.000000 1.000000
> swirl ends
> skew z 3
> stretch x 0 1 2
> stretch q
 *** Usage: stretch [x|y|z] v1 v2 factor
> unknot 4 1
> reflect xy
> bead 0
-1.000000 -0.000000 0.000000
> reflect
 *** needs more arguments
> reflect zq
 *** Unknown option, choose from: x y z r g G W
> bead 0
-1.000000 -0.000000 -0.000000
> reflect W
> bead 0
-1.000000 -0.000000 -0.000000
> torus 2 3
Constructing torus knot (2, 3)
> align xing 1
> align xing 9
 *** no crossing with that ID number
> align bead 5
> bead 5
0.000000 9.302379 2.540669
> align bead 500
 *** bad value (500) for bead number (align xing)
> unknot 12 2
> align stick 5
> bead 5
-1.732051 1.000000 0.000000
> bead 6
-1.732051 1.000000 1.035276
> align stick 5 1 0 0
> bead 5
-1.732051 1.000000 0.000000
> bead 6
-0.696775 1.000000 0.000000
> align cyl 99
 *** Bad value for cylinder number.
> align triangle 1 1 2
 *** bad values for parameters
> unknot 4 1
> fitto mindist 3
> length
Length in short direction = 11.309734
#0: Nb 4 tot 12.000000 aspect 1.06 min 3.000000 (1) max 3.000000 (0) max/min 1.000000 aver 3.000000
> fitto avlength 2
> length
Length in short direction = 11.309734
#0: Nb 4 tot 8.000000 aspect 0.71 min 2.000000 (0) max 2.000000 (3) max/min 1.000000 aver 2.000000
> fitto thickness 1
> thickness
thickness = 1.000000 (from 1 to 3)
> fitto radius 5
> fitto sphere 2
> info short
1 4 12 12 144 -2 2 -2 2 0 0 -7.213e-17 0 0 2 0
> fitto sphere 0
 *** Bad value for parameter.
> unknot 12 2
> about x 90
> align axes
> info -span
0 -1.931852 -1.931852 -0.000000 1.931852 1.931852 0.000000 3.863703 3.863703 0.000000 2.000000
> align axes bogus
> info -span
0 -1.931852 -1.931852 -0.000000 1.931852 1.931852 0.000000 3.863703 3.863703 0.000000 2.000000
