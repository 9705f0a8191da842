# stats: a circle of radius 2 about the origin misses the unit sphere and the sphere of radius 3; moved
# by 2 along x it passes through the origin and pierces twice; an open line from the origin pierces once
# (singular); an edge with both ends outside that passes through counts 2; the octant census counts
# every bead by default, none beyond the knot; unknown words and unwritable files are refused
> unknot 40 2
> stats pierce
knot pierces a sphere of radius 1.000000 0 times
> stats pierce 3
knot pierces a sphere of radius 3.000000 0 times
> stats octant 100
no points outside radius 100.000000
> translate 2 0 0
> stats pierce
knot pierces a sphere of radius 1.000000 2 times
> stats octant

0: 21 (52.50%)  1: 0 (0.00%)  2: 19 (47.50%)  3: 0 (0.00%)
4: 0 (0.00%)  5: 0 (0.00%)  6: 0 (0.00%)  7: 0 (0.00%)
outside radius 0.000000
> line 0 0 0 3 0 0
> stats pierce 0.5
knot pierces a sphere of radius 0.500000 1 time
> line number 2
> line -3 0.5 0 3 0.5 0
> param nbeads
nbeads = 2
> stats pierce
knot pierces a sphere of radius 1.000000 2 times
> stats pierce 1 /nonexistent-folder/p.txt
 *** can't open file `/nonexistent-folder/p.txt'
> stats frob
 *** unknown option `frob'
