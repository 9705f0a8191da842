# the filled polygon's options: a lone integer or "rule" picks the winding rule by number (0 to 4)
# and names it; the offset is printed, set from three numbers or a z alone, and kept otherwise; the
# colour takes a specification or "last"; options are matched exactly but "colour" may be longer;
# reset is silent and brings back the offset (a notice is not repeated while its text stays the same)
> unknot 4 10
> tess 1
tessellation mode set to `non zero'
> tess 5
 *** bad value (should be from 0 to 4)
> tess
 *** unknown option `'
> tess rule -1
 *** bad value (should be from 0 to 4)
> tess rule 0
tessellation mode set to `odd'
> tess rule 2
tessellation mode set to `positive'
> tess 3
tessellation mode set to `negative'
> tess 4
tessellation mode set to `abs >= 2'
> tess frob
 *** unknown option `frob'
> tess offset
tess offset is 0.000000 0.000000 -22.000000
> tess offset 3
> tess offset
tess offset is 0.000000 0.000000 3.000000
> tess offset 1 2
> tess offset
tess offset is 0.000000 0.000000 3.000000
> tess offset 1 -2 4.5
> tess offset
tess offset is 1.000000 -2.000000 4.500000
> tess colour rgb:0/0/1
> tess colours last
> tess colour nosuchcolour
 *** colour `nosuchcolour' not found
> tess col red
 *** unknown option `col'
> tess reset
> tess offset
tess offset is 0.000000 0.000000 -22.000000
> tess 1
tessellation mode set to `non zero'
