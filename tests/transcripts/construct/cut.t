# cutting by edge number, pieces, regions and modes; refusals cut nothing
> unknot 10 1
> cut 0
> close info
open 0
> param nbeads
nbeads = 10
> unknot 100
> verbose = 2
> cut pieces 4
cutting into 4 pieces (100, 25)
filament 0 passes sanity check
filament 0 passes sanity check
filament 0 passes sanity check
filament 0 passes sanity check
total number cut in  is 4
> verbose = 1
> param ncomps
ncomps = 4
> unknot 12 2
> cut pieces 1
 *** unreasonable value of 1 for number of pieces
> cut pieces
 *** incorrect use of command
> cut mode
current cut mode is `in | inside'
> cut 3 wobble
 *** unknown option `wobble'
> close info
close 0
> cut sphere 1.5
> close info
close 0
> cut out sphere 3
> close info
close 0
> cut mode
current cut mode is `out | outside'
> cut in y 0
> param nbeads
nbeads = 9
> close info
open 0
> unknot 12 2
> cut Y 0
> param nbeads
nbeads = 8
> unknot 12 2
> cut plane 0 1 0
> param nbeads
nbeads = 9
> unknot 12 2
> cut y
 *** expecting `y' to be followed by a number
 *** incorrect use of command
> cut plane 0 1
 *** incorrect use of command
> cut span x 0
> param ncomps
ncomps = 2
> cut in
> unknot 12 2
> cut y 0 invert
> param ncomps
ncomps = 1
> param nbeads
nbeads = 5
> unknot 12 2
> cut xings 0.5
> close info
close 0
> cut 2sap
-2.000000 -2.000000 0.000000   2.000000 2.000000 0.000000
-1.5 
> param ncomps
ncomps = 2
> cut mode
current cut mode is `span | spanning'
> cut in
> unknot 12 2
> cut pie 90 100
> param nbeads
nbeads = 11
> unknot 12 2
> cut longer 1.1
> close info
close 0
> cut longer 1
> param ncomps
ncomps = 0
> unknot 12 2
> cut zone 0 3
> param nbeads
nbeads = 10
> unknot 12 2
> cut cylinder 1 0 0
> close info
close 0
> cut out cylinder 1 0 0
> param ncomps
ncomps = 0
> cut in
> unknot 12 2
> cut line 0 0 1 0
> param nbeads
nbeads = 8
