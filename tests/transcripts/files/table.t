# the knot table: entries by number from the read path, the naming conventions, the catalogue folders, the manifest and its refusals
> path NDHOME ../tests/fixtures/table
> knot number 2
   2: knot loaded from `3.1'
> param nbeads
nbeads = 12
> knot name 252
 252: link loaded from `2.2.1'
> param ncomps
ncomps = 2
> k number 1
   1: knot loaded from `0.1'
> link
 \s*\d+:\s+(\*\*\* can't open file|link loaded from) `\d+\.[2-5]\.\d+' (re)
> knot number 2 ms
   2: knot loaded from `ms/3.1'
> knot number 385
index must be in the range from 1 to 384
> param ncomps
ncomps = 1
> knot catalog writhe
knot catalog is currently writhe
> knot number 2
   2:  *** can't open file `3_1'
> knot catalog Nod
knot catalog is currently Nodarium
> knot catalog zz
 *** unknown option, choose from: writhe Nodarium
knot catalog is currently Nodarium
> knot catalog
knot catalog is currently Nodarium
> knot cd 9
 *** Bad catalogue number (9).
> knot cd 8 c
( \*\*\* can't open file `c8/([1-9]|[1-5][0-9]|6[0-2])\.k'|knot loaded from `c8/0\.k') (re)
> knot cd 3 d
 \*\*\* can't open file `d3/\d+\.k' (re)
> knot 4
 \s*(379|38[0-3]):\s+(\*\*\* can't open file|link loaded from) `(0\.4\.1|8\.4\.[1-3]|9\.4\.1)' (re)
> knot newcd
found 1 knots in newcd catalogue
knot loaded from `newcd/sq.k'
> param nbeads
nbeads = 4
> knot special
3 knots & links loaded from the special collection
knot loaded from `[345]\.1' (re)
> knot special
knot loaded from `[345]\.1' (re)
