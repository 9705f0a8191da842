# Curve measures: lengths, angles, thickness, total edge distance, the equilateral measure, sunny heights; Hausdorff distances
> line
> length
Length in short direction = 5.654867
#0: Nb 15 tot 14.000000 aspect 2.48 min 1.000000 (0) max 1.000000 (0) max/min 1.000000 aver 1.000000
> length 0
Length in short direction = 5.654867
#0: Nb 15 tot 14.000000 aspect 2.48 min 1.000000 (0) max 1.000000 (0) max/min 1.000000 aver 1.000000
> length 3
Length in short direction = 5.654867
> angle
#0: min 180.000000 (0<--1-->2) max 180.000000 (0<--1-->2)  max/min 1.000000  aver 180.000000
> angle turning
computing turning angle
> angle
#0: min 0.000000 (0<--1-->2) max 0.000000 (0<--1-->2)  max/min -nan  aver 0.000000
> angle short turning
using short form
computing internal angle
> angle bogus
 *** unknown option `bogus'
> sunny
> bead 10
0.000000 0.000000 2.000000
> reset
> unknot 6 1
> length
Length in short direction = 5.654867
#0: Nb 6 tot 6.000000 aspect 1.06 min 1.000000 (3) max 1.000000 (4) max/min 1.000000 aver 1.000000
> angle
#0: min 120.000000 (3<--4-->5) max 120.000000 (5<--0-->1)  max/min 1.000000  aver 120.000000
> angle turning
computing turning angle
> angle
#0: min 60.000000 (5<--0-->1) max 60.000000 (3<--4-->5)  max/min 1.000000  aver 60.000000
> angle turning
computing internal angle
> thickness
thickness = 1.000000 (from 2 to 4)
> thickness alt
alt thickness = 1.000000 (from 2 to 4)
> thickness full
1.000000 2 4 -1.000000 0.000000 0.000000 -0.500000 -0.866025 0.000000
> ted
11.196152
> eqmeasure
4.44089e-16 0.166667  ratio is 375299968947541.187500 log(ratio) is 14.57 OK 
> othickness
Thickness = 1.000000 from 2 to 4, length = 6.000000, ratio = 6.000000
> sunny 1
> bead 3
-1.000000 0.000000 3.000000
> unknot 3 1
> thickness full
1000000000000000000.000000 -1 -1 -1.000000 0.000000 0.000000 -0.500000 -0.866025 0.000000
> torus 2 4
Constructing 2-component torus link (2, 4)
> eqmeasure
 *** must be a proper knot
> othickness
 *** Only implemented for one component knots.
> thickness alt
alt thickness = 5.415948 (from 69 to 39)
> hausdorff
distance between component 0 and 1 is 5.500000
> new = false
> torus 2 4
Constructing 2-component torus link (2, 4)
> hausdorff
distance between component 0 and 1 is 5.500000
distance between component 0 and 2 is 0.000000
distance between component 0 and 3 is 5.500000
distance between component 1 and 2 is 5.500000
distance between component 1 and 3 is 0.000000
distance between component 2 and 3 is 5.500000
