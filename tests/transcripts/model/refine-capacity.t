# refinement refuses a bead count the arrays cannot hold and keeps the knot
> unknot 8 1
> refine equilateral 0.0000001
 *** bad value of 61229349 for number of beads
> echo alive
alive
> param nbeads
nbeads = 8
> refine equilateral 0.01
> param nbeads
nbeads = 612
