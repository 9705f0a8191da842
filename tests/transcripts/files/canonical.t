# getnews: the sort self-test, and the canonical lattice code: the unit square's, with and without "load",
# and its refusals (no knot, a link); "load" leaves the knot in the last frame turned, the others as it was
> getnews test


apple banana cat kiwi moon orange pig zoik 
> getnews canon
nothing loaded
> path NDHOME ../tests/fixtures/knot-files
> load sq.txt
knot loaded from `sq.txt'
> getnews canonical
DEUW
> getnews standard load
DEUW
would really like to load this, but can't (yet)
> param nbeads
nbeads = 4
> getnews
SUND
> new = false
> unknot 4
> getnews stan
only implemented for prime knots
