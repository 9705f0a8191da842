# a torus knot needs enough beads to be that knot: with fewer the polygon is another knot (80 beads
# make the (2, 161) curve an unknot) and a notice names the count that makes it; with that count each of
# a table of torus knots on round tori fat and thin has the torus knot's Alexander polynomial (its values
# at 2 and 3) or its name, and no notice. Links, other profiles and the automatic counts as before.
> torus 2 161
Constructing torus knot (2, 161)
 *** with 80 beads the curve may not be the torus knot (2, 161): 330 beads make it that knot
> det
1
> torus 2 161 330
Constructing torus knot (2, 161)
> det
161
> torus -2 161 329
Constructing torus knot (-2, 161)
 *** with 329 beads the curve may not be the torus knot (-2, 161): 330 beads make it that knot
> torus 2 5 15
Constructing torus knot (2, 5)
 *** with 15 beads the curve may not be the torus knot (2, 5): 16 beads make it that knot
> torus 2 5 16
Constructing torus knot (2, 5)
> identify
5_1
10_132
> torus 3 4 13
Constructing torus knot (3, 4)
> identify
8_19 (mirror image)
> torus 3 5 17
Constructing torus knot (3, 5)
> identify
10_124 (mirror image)
> torus 3 10 30 8.25 2.75
Constructing torus knot (3, 10) (30 beads, R = 8.250000, d = 2.750000)
> alex 2
149943
> alex 3
268218727
> torus 4 19 53 8.25 2.75
Constructing torus knot (4, 19) (53 beads, R = 8.250000, d = 2.750000)
> alex 2
9607697530285807
> alex 3
39251072510823333261894703
> torus 5 27 75 8.25 2.75
Constructing torus knot (5, 27) (75 beads, R = 8.250000, d = 2.750000)
> alex 2
10468340518589625291187516570591
> alex 3
27945387715067518755524500564561375395676296608401
> torus 7 30 91 8.25 2.75
Constructing torus knot (7, 30) (91 beads, R = 8.250000, d = 2.750000)
> alex 2
12066894033804224821996337836468118633152307869499263
> alex 3
69695652374992463245905546980224608189498346786291062318724956594085200403576356307
> torus 9 2 49 8.25 2.75
Constructing torus knot (9, 2) (49 beads, R = 8.250000, d = 2.750000)
> alex 2
171
> alex 3
4921
> torus 11 3 67 8.25 2.75
Constructing torus knot (11, 3) (67 beads, R = 8.250000, d = 2.750000)
> alex 2
599479
> alex 3
2413941289
> torus 13 2 93 8.25 2.75
Constructing torus knot (13, 2) (93 beads, R = 8.250000, d = 2.750000)
> alex 2
2731
> alex 3
398581
> torus 17 2 159 8.25 2.75
Constructing torus knot (17, 2) (159 beads, R = 8.250000, d = 2.750000)
> alex 2
43691
> alex 3
32285041
> torus 6 23 92 4.125 2.75
Constructing torus knot (6, 23) (92 beads, R = 4.125000, d = 2.750000)
> alex 2
659339362222847118502314249023423
> alex 3
20316220096024049956324225706382400989042202437434467
> torus 4 19 66 4.125 2.75
Constructing torus knot (4, 19) (66 beads, R = 4.125000, d = 2.750000)
> alex 2
9607697530285807
> alex 3
39251072510823333261894703
> torus 9 2 73 22 2.75
Constructing torus knot (9, 2) (73 beads, R = 22.000000, d = 2.750000)
> alex 2
171
> alex 3
4921
> torus 11 3 100 22 2.75
Constructing torus knot (11, 3) (100 beads, R = 22.000000, d = 2.750000)
> alex 2
599479
> alex 3
2413941289
> torus 8 5 50 13.75 2.75
Constructing torus knot (8, 5) (50 beads, R = 13.750000, d = 2.750000)
> alex 2
139090655
> alex 3
15316550921005
> torus 2 160 80
Constructing 2-component torus link (2, 160)
> torus 2 161 80 8.25 8.25
Constructing torus knot (2, 161) (80 beads, R = 8.250000, d = 8.250000)
> torus function 1
> torus 2 161
Constructing torus knot (2, 161)
> torus function 0
> torus 9 2 0
Constructing torus knot (9, 2)
 *** with 48 beads the curve may not be the torus knot (9, 2): 49 beads make it that knot
