# `refine`: smooth refinement by a factor, and resampling by options, with their complaints
> unknot 4 1
> split
> refine
> param nbeads
nbeads = 16
> refine 3
> param nbeads
nbeads = 48
> refine 1
 *** refinement must be greater than 1
> refine 2.5
 *** unknown option `2.5'
> unknot 104 1
> refine nbeads x10
> param nbeads
nbeads = 100
> unknot 105 1
> refine nbeads x10
> param nbeads
nbeads = 110
> unknot 40 1
> refine nbeads mult 0.5
> param nbeads
nbeads = 20
> refine nbeads 0.5
> param nbeads
nbeads = 10
> refine equilateral nbeads 50
> param nbeads
nbeads = 50
> refine nbeads 2
 *** bad value of 2 for number of beads
> refine nbeads
 *** incorrect usage of command
> refine nbeads x
 *** Usage: refine nbeads xVALUE
            where VALUE is a positive integer
> refine nbeads x0
> refine equilateral 0
 *** surprising value of 0.000000 for requested length of edges
> refine combine bends
> param nbeads
nbeads = 50
> unknot 10000 1
> refine 2
 *** not enough space to make refinement
> param nbeads
nbeads = 10000
