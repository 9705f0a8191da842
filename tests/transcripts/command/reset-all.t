# `reset all` empties the knot as well as resetting everything else
> unknot 5 1
> bead 0
1.000000 0.000000 0.000000
> reset all
> bead 0
 *** no bead with index 0
> param ncomps
ncomps = 0
