# rmsgo, bswap and fmax: runs until the knot has moved a distance, array swaps, the largest force
> rmsgo 1.0
 *** too few beads!
> rmsgo timeout
rmsgo timeout set to 4.00 seconds
> rmsgo timeout 0.3
rmsgo timeout set to 0.30 seconds
> rmsgo verbose
> unknot 4 1
> rmsgo init
> rmsgo 0
0 steps
> rmsgo 0.05
1 step
> rmsgo init
> rmsgo 100
timed out after [0-9]+ steps (re)
> rmsgo timeout 4
rmsgo timeout set to 4.00 seconds
> unknot 4 1
> fmax
Maximum force of 0.000000 on bead 0.
> fmax set
Maximum force of 0.000000 on bead 0 (`fmax' set).
> param fmax
fmax = 0.000000
> go 1
> fmax
Maximum force of 0.153125 on bead 3.
> bswap l l
 *** Unknown or bad arguments.
> bswap q v
 *** Unknown or bad arguments.
> bswap l
 *** Unknown or bad arguments.
> bead 1
0.000000 0.900000 0.000000
> bswap v l
> bead 1
0.000000 0.000000 0.000000
> bswap l velocity
> bead 1
0.000000 0.900000 0.000000
