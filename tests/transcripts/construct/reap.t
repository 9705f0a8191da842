# reaping components by state and size: the forms, the usage refusal, "all" and the empty knot
> reap open
nothing to reap
> unknot 100
> cut pieces 4
> param ncomps
ncomps = 4
> close info
open 0
open 1
open 2
open 3
> new = false
> line number 2
> line
> reap 3
> param ncomps
ncomps = 4
> reap open 3
 *** incorrect usage
> reap long
 *** incorrect usage
> reap long 30
> param ncomps
ncomps = 4
> reap large 2
> param ncomps
ncomps = 0
> unknot 10
> unknot 20
> reap short 15
> param nbeads
nbeads = 20
> unknot 5
> reap closed
> param ncomps
ncomps = 0
> unknot 5
> line
> reap open
> param nbeads
nbeads = 5
> reap all
> param ncomps
ncomps = 0
> reap 3
nothing to reap
