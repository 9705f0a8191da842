# getnews: the sort self-test, and the canonical lattice code's refusals (no knot, a link, and while the
# frame-turning commands `mode' and `project' are missing from this build), each leaving the knot as it was
> getnews test


apple banana cat kiwi moon orange pig zoik 
> getnews canon
nothing loaded
> path NDHOME ../tests/fixtures/knot-files
> load sq.txt
knot loaded from `sq.txt'
> getnews canonical
 *** canonical forms need the `mode' and `project' commands, which are not built yet
> getnews standard load
 *** canonical forms need the `mode' and `project' commands, which are not built yet
> param nbeads
nbeads = 4
> getnews
ENWS
> new = false
> unknot 4
> getnews stan
only implemented for prime knots
