# random knots, chains, braid words and tangle strings; spools and arcs
> random braid 30 5
 *** too many strings (30)
> random braid 3 0
> random braid 2 300
 *** too many generators (300)
> random uniform 1 2 3 4
 *** inappropriate use of this function, enter the command `help random'
> random uniform 2
 *** too few beads
> random uniform 0
uniform random knot with 80 beads and coords: x in (-10.00, 10.00), y in (-10.00, 10.00), z in (-10.00, 10.00)
> param nbeads
nbeads = 80
> random chain 5 6 7
 *** inappropriate use of this function, enter the command `help random'
> random chain 2
 *** too few beads
> random xyz
 *** unknown option `xyz', choose from: tangle  braid  gaussian  uniform  chain
> seed 4
> random braid 2 10
braid -str 2 AAAAAAAAAA
> random chain 10 2
freely jointed chain with 10 beads and segment length 2.00
> length
Length in short direction = 5.654867
#0: Nb 10 tot 18.000000 aspect 3.18 min 2.000000 (1) max 2.000000 (5) max/min 1.000000 aver 2.000000
> random euniform 30 -1 1 -2 2 -3 3
uniform random knot with 30 beads and coords: x in (-1.00, 1.00), y in (-2.00, 2.00), z in (-3.00, 3.00)
> info -span
0 -0.844892 -1.387944 -2.059562 0.944495 1.639505 2.586524 1.789387 3.027450 4.646086 2.568371
> random tangle
constructing `tangle 2Z1Z3i2Z1Zc'
Centering tangles ... Done.
Rotating beads ... Done.
Placing beads ... Done.
> spool 80 1.5 1
 *** invalid parameters
 *** construction failed for some reason
> param nbeads
nbeads = 82
> spool 3
 *** absurd number (3) of vertices requested
> spool closed toggle
generating open spools
> spool closed toggle
generating closed spools
> spool closed 0
generating open spools
> spool
N = 80, R = 10.000000, r = 1.000000, h = 0.100000
> info -full o
o 
> spool closed 1
generating closed spools
> arc 2
 *** ridiculous value of `2' for number of beads
> arc latitude 30 longitude 45 out latitude -30 in 21
latitude is 30.000000
longitude is 45.000000
latitude is -30.000000
> info -full bo
21 o 
> arc in in in
 *** incorrect usage
> arc in 5
 *** incorrect usage
> arc bogus
 *** something was incorrectly done
