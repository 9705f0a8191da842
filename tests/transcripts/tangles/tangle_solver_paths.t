# the tangle solver's zoos, reaction paths and knot-distance graphs without their distance file; an unsolvable pair leaves the last solution's script
> tsolver 1 1 3 1

> tsolver 6 4 3 1
> tsolver last
% A=1 B=1 Z=3 V=1 f1=1 g1=1 filter=1 f2=1 g2=-1 N=0 i=0 j=1 flags=77
% ignore=1 filter_f2g2=1, Vexilon-X
tsolver new 1 1 h ?
tsolver title "Solution #1 of 1 for h = 0: A = 1, B = 1, Z = 3, V = 1"
tsolver title "Vexilon-X Dozez Version [A-Z][a-z][a-z] [0-9]+ [0-9]{4}" (re)
tsolver eqbox "11*_*z1s" "1"
tsolver annote "N(-1/2 + 1/1) = N(1/1)"
tsolver eqbox "11*_*z1zs" "3"
tsolver annote "N(-1/2 + 1/-1) = N(3/1)"
> tsolver 3drpath neighbours 0 5
 *** no way!
> tsolver rpath 5 1
 *** Can't find knot distances file (compressed bitfield version).
> tsolver tdist uncomp
> tsolver rpath 5 1
 *** Can't find knot distances file (uncompressed bitfield version).
> tsolver action
!Choose one of: copy memo
> tsolver action memo 1 1 3 1
> tsolver tzoo nothing 3
 *** tsolver_read_fractions(): null pointer
> tsolver distances nothing 3
 *** Can't open file.
> tsolver rpdata 1 1 2 nothing
 *** Can't open temporary file.
> zangle (3/1)
 *** can't open file `ConwayFractions.txt'
 *** fraction not found
