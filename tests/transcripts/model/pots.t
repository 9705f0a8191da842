# joining open pieces through end-point pots: the grid join and its refusals, then the pot command's steps
> line number 4
> new = false
> line 0 0 0 3 0 0
> line 3 0 0 1 2 0
> line 1 2 0 0 0 0
> join grid
> param ncomps
ncomps = 1
> param nbeads
nbeads = 12
> cofm
1.333333 0.666667 0.000000
> join grid
> unknot 5 1
> join grid
 *** endpoints in same pot


 *** endpoints in same pot!
> param ncomps
ncomps = 2
> join F0 L0
 *** can only join open components
> HVA = 1
> join grid
 *** join is not available in graph mode
> pot add a b
 *** pot add is not available in graph mode
> pot finish
 *** pot finish is not available in graph mode
> HVA = 0
> pot init
potInit
> pot finish
potFinish
 *** less than 4 beads
*** less than 4 beads
> param ncomps
ncomps = 2
> new = true
> line 0 0 0 3 0 0
> pot add a b
potAdd a b
creating pot a
creating pot b
> pot finish
potFinish
bad sizes! 1 1  a
0: F\d+ (re)
 *** bad sizes!!
> param ncomps
ncomps = 1
> pot frobnicate
> pot
