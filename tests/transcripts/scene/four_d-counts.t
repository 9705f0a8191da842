# Counts of the spun surface and the tangle solver's tables: slices may not be negative (with or without
# a spun knot), a section count past the table's size refuses the spin and leaves the surface, a loaded
# surface shorter than one ring is not read past, and a pair count larger than its file sizes nothing.
> spslice -5 -5 -5
pole = -5, slice = -5, gap = -5
 *** pole, slice and gap must not be negative.
> unknot 40
> splane 0 20
> spin
Current 4D --> 3D projection mode is perspective.
> spactivate -90 90
Activating from 0 to 600 of 600 segments.
> spslice -5 -5 -5
pole = -5, slice = -5, gap = -5
 *** pole, slice and gap must not be negative.
> spslice 1 2 1
pole = 1, slice = 2, gap = 1
> 4dss = 2147483647
> spin
 *** couldn't get memory
> 4dss = 30
> spin
> spactivate -90 90
Activating from 0 to 600 of 600 segments.
> path NDHOME ../tests/fixtures/counts
> 4dss = 100000
> sload two-records.4ds
data loaded from file `two-records.4ds'!!!!!!!!**!!
> spsdl x
 *** the surface holds 2 records, fewer than one ring of 100000 sections
> 4dss = 30
> spsdl x
 *** the surface holds 2 records, fewer than one ring of 30 sections
> sload x.sdl
 *** can't open file `x.sdl'
> tsolver distances one-pair.bin 2147483647
 *** End of file reached before end of data (got 1 pairs, expecting 2147483647), 0 0
> tsolver distances one-pair.bin 1
1 fractions read (old method)
> echo alive
alive
