# `split` through its forms: every cylinder, too-short pieces left whole, one cylinder, by length,
# the object-model form, the refusals, and collapsing a straight run with `delete collapse`
> unknot 4 1
> split
> param nbeads
nbeads = 8
> bead 1
0.500000 0.500000 0.000000
> unknot 4 0.1414
> split
> param nbeads
nbeads = 4
> unknot 10 1
> split cylinder 10 3
split cyl <<cylinder number>> [<<number new beads>>]
> split cylinder -1
split cyl <<cylinder number>> [<<number new beads>>]
> split cylinder 2 3
> param nbeads
nbeads = 10
> split cylinder 2
> param nbeads
nbeads = 11
> split stuck
> split smaxaccel
ignoring...
> param nbeads
nbeads = 11
> unknot 4 1
> split 0.5
> param nbeads
nbeads = 12
> split 0
 *** too many beads (2147483647) to make construction
> param nbeads
nbeads = 12
> split dozez 1
 *** provide a splitting value of at least 2
> split redux 3
> param nbeads
nbeads = 36
> rsplit
> param nbeads
nbeads = 36
> line 0 0 0 6 0 0
> delete collapse 180
no edges collapsed
> delete collapse
collapsing edges by removing 6 beads
> param nbeads
nbeads = 9
