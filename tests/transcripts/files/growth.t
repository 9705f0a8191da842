# growing the bead arrays with a knot present puts it aside in memory and brings it back in place;
# lines read from standard input take no undo snapshot, so undo has nothing to go back to
> unknot 6 1
> translate 1 2 3
> cofm
1.000000 2.000000 3.000000
> rog
1.000000 
> allocate 50000
freeing bead memory

got memory for 50000 beads: 5.60 megabytes (5600000 bytes)
> cofm
1.000000 2.000000 3.000000
> rog
1.000000 
> param nbeads
nbeads = 6
> undo list
\.alloc: 6c [0-9.]+ seconds (re)
> undo
> cofm
1.000000 2.000000 3.000000
