# chains of rings, hedgehogs and helices: defaults, refusals, the helix memory and its name
> chain
> param ncomps
ncomps = 12
> param nbeads
nbeads = 108
> chain 3
 *** can't make a chain with 3 components
> chain 5 3
 *** can't make chains with 3 beads in each ring
> param nbeads
nbeads = 108
> chain 5 6 0
> param nbeads
nbeads = 30
> chain 5 6 1.5
non-integral number of half-twists may cause weirdness!
> chain 6 6 2.5
> chain 4 8 0 30
> param ncomps
ncomps = 4
> hedgehog 7
> param nbeads
nbeads = 6
> close info
close 0
> hedgehog 5
 *** alarming number (5) of vertices requested
> param nbeads
nbeads = 4
> hedgehog 1
 *** too few beads
> param nbeads
nbeads = 4
> hedgehog
> param nbeads
nbeads = 80
> helix 50 5/10
> name
helix 5.000000/10.000000 1.800000 3.000000
> bead 0
5.000000 0.000000 -2.700000
> bead 49
10.000000 -0.000000 2.700000
> helix 2
 *** absurd number (2) of beads requested
> param nbeads
nbeads = 50
> helix 60 ...
> name
helix 5.000000/10.000000 1.800000 3.000000
> param nbeads
nbeads = 60
> helix 40 5/
 *** radius can be either a single number or of form INNERRADIUS/OUTERRADIUS
> helix
> close info
open 0
> bead 79
10.000000 -0.000000 2.700000
> helix 30 4 2 1
> name
helix 4.000000 2.000000 1.000000
> helix ?
Usage: helix NBEADS [RADIUS [RISE [NTURNS]]]
       where RADIUS can be of the form INNERRADIUS/OUTERRADIUS
       helix NBEADS ...
       to recreate with the previous parameters except with NBEADS
> helix ? x
Usage: helix NBEADS [RADIUS [RISE [NTURNS]]]
       where RADIUS can be of the form INNERRADIUS/OUTERRADIUS
       helix NBEADS ...
       to recreate with the previous parameters except with NBEADS
> new = false
> helix 10
> param ncomps
ncomps = 2
> chain 100000 100000
 *** too many beads (2147483647) to make construction
> param nbeads
nbeads = 40
