# start-up makes room for 20000 beads and 1022 components; `allocate` grows the arrays
> allocate
current maximum number of beads is 20000
> allocate 50000
freeing bead memory

got memory for 50000 beads: 5.60 megabytes (5600000 bytes)
> allocate
current maximum number of beads is 50000
> allocate comps
Current maximum number of components is 1022.
> alloc ?
loading help...
allocate, alloc, all, allo
    Show the current maximum number of beads.
allocate N
    Make room for N beads (the arrays only grow).
allocate comps [N]
    Show, or grow to N, the maximum number of components.
3 alternate names: allocate all allo 
