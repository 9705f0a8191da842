# safe and its short form, pairs and its distance histogram, and deletion down to dbmin
> safe
Current position is safe.
> safe -s
true
> unknot 4 1
> safe -s
true
> safe
Current position is safe.
> safe -S
Current position is safe.
> safe -s x
Current position is safe.
> pairs dhist
Using 10 + 1 bins of size 0.120000.
0 0 0 0 0 0 0 0 0 0 2 
> pairs dhist 3 0.5
Using 3 + 1 bins of size 0.500000.
0 0 2 0 
> pairs dhist 0
Using 2 + 1 bins of size 0.120000.
0 0 2 
> pairs dhist 20000
 *** Too many bins.
> pairs dhist 3 0
 *** Bad value of 0.000000 for bin size.
> pairs frob
 *** Unknown option (choose from: list nonadj dhist
> unknot 8 1
> delete bead 3
> param nbeads
nbeads = 7
> delete bead 3
> delete bead 3
> param nbeads
nbeads = 5
> delete bead 3
> param nbeads
nbeads = 5
