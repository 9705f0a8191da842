# the direct sum of two closed components, and its refusals, which leave the knot as it was
> path NDHOME ../tests/fixtures/knot-files
> unknot 6 1
> load sum sq.txt
knot loaded from `sq.txt'
direct sum of component #0 in first link to component #0 in second link
> param nbeads
nbeads = 10
> param ncomps
ncomps = 1
> load open.txt
knot loaded from `open.txt'
> load sum sq.txt
 *** can only do direct sum on closed components
 *** direct sum fails with a minmaxh of 10000000000000000000.000000 for left summand
> param nbeads
nbeads = 4
> load sq.txt
knot loaded from `sq.txt'
> load sum open.txt
knot loaded from `open.txt'
 *** can only do direct sum on closed components
 *** direct sum fails with a minmaxh of 1000000000000000000.000000 for right summand
> param nbeads
nbeads = 4
> load sum
 *** needs something to sum
> load sum sq.txt 3
knot loaded from `sq.txt'
 *** bad value of 3 for component number
