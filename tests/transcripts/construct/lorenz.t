# Lorenz orbits: the state report, the settings and their refusals, orbits appended as open components, the trial counter and the ring buffer's complaints
> nlorenz
Lorenz attractor:
             initial: (1.000000, 0.000000, 0.000000)
             par: sigma = 10.000000, b = 2.666667, r = 28.000000
             iter: skip = 20, dt = 0.001000
             offset: (0.000000, 0.000000, 0.000000)
> nlorenz iter 0 0.01
 *** bad values for skip (must be > 0) or dt (must be != 0)
> nlorenz iter 5 0
 *** bad values for skip (must be > 0) or dt (must be != 0)
> nlorenz par
sigma = 10.000000, b = 2.666667, r = 28.000000
> nlorenz pa 1 2 3
> nlorenz par 12 3 30
> nlorenz initial 2 3 4
> nlorenz offset 0.5 0 -1
> nlorenz iter 10 0.002
> nlor
Lorenz attractor:
             initial: (2.000000, 3.000000, 4.000000)
             par: sigma = 12.000000, b = 3.000000, r = 30.000000
             iter: skip = 10, dt = 0.002000
             offset: (0.500000, 0.000000, -1.000000)
> new = 0
> unknot 10
> nlorenz 4
> param ncomps
ncomps = 1
> nlorenz 500
> nlorenz 500
> param ncomps
ncomps = 3
> param nbeads
nbeads = 1010
> new = 1
> nlorenz 50
> param nbeads
nbeads = 50
> nlorenz count
0
> nlorenz count 7
7
> nlorenz count
7
> nlorenz setback 3
 *** no buffer allocated
> nlorenz buffer 1
 *** buffer size too small
> nlorenz buffer 10
> nlorenz setback 10
 *** parameter too large
> nlorenz search 3 40 0.000001
ntrials = 3, nbeads = 40, tolerance = 0.000001, skip = 10

can't find a closed orbit after 3 trials with tolerance 0.000001
> param nbeads
nbeads = 0
> nlorenz count
10
> nlorenz initial 0 0 0
> nlorenz search 5 40 0.5
ntrials = 5, nbeads = 40, tolerance = 0.500000, skip = 10

> param ncomps
ncomps = 1
> nlorenz count
11
