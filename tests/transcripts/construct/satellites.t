# cables, doubles and companions: one closed component of twice the beads, two of the same count, one
# with the twelve clasp beads more; a link is done component by component; the tube radius given is used
# for the construction only; the tube settings come back afterwards; refusals
> unknot 30
> cable
> param ncomps
ncomps = 1
> param nbeads
nbeads = 60
> close info
close 0
> unknot 30
> double
> param ncomps
ncomps = 2
> param nbeads
nbeads = 60
> close info
close 0
close 1
> unknot 30
> companion
> param nbeads
nbeads = 72
> close info
close 0
> torus 2 4
Constructing 2-component torus link (2, 4)
> double
> param ncomps
ncomps = 4
> param nbeads
nbeads = 160
> close info
close 0
close 1
close 2
close 3
> cable 0.5
> param ncomps
ncomps = 4
> param nbeads
nbeads = 320
> unknot 30
> double 0.5
> bead 0
8.698699 -0.320828 0.000000
> bead 30
7.701145 -0.250930 0.000000
> param sradius
sradius = 0.900000
> unknot 10
> nseg = 10
> verbose = 2
> companion
number of beads is 10 before
number of beads is 32 after
cindex = 10, cflip = 0, v's = 10, a's = 10.
> verbose = 1
> param nseg
nsegments = 10
> delete all
> cable
nothing loaded
