# without the special collection and the manifest: the complaints, and the current knot stays
home: tests/fixtures/bare-home
> unknot 4 1
> knot special
 *** can't find special collection database `SpecialCollection.txt'
> knot special
> knot newcd
 *** can't open file `newcd/Manifest.txt'
> param nbeads
nbeads = 4
