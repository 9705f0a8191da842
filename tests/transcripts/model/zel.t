# the extended Gauss code of the knot: a trefoil's alternating passages, a circle's empty code, the copy
# written to a file and a file that cannot be opened
> torus 2 3 81
Constructing torus knot (2, 3)
> Zel
allocated 22 components
allocated 200 beads
a1-b2-a3-b1-a2-b3-
> Zel trefoil.egc
a1-b2-a3-b1-a2-b3-
> Zel /nonexistent-folder/trefoil.egc
a1-b2-a3-b1-a2-b3-
 *** can't open file `/nonexistent-folder/trefoil.egc'
> new = false
> unknot 4 1
> Zel
a1-b2-a3-b1-a2-b3-|
