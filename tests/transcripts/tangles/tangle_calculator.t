# the tangle calculator's expressions, Conway symbols and templates, and the tangle holders of tholder
> tangle (7/3)
> param ncomps
ncomps = 1
> xing
5
> writhe
writhe is -5
> tangle (2,2,1)
> writhe
writhe is -5
> conway 32
tangle 32*N
> writhe
writhe is -5
> tangle 2
> param ncomps
ncomps = 2
> tangle #
 *** wrong number of tangles (0) for `#' command (expecting at least 2)
> tangle (3/7,2)
 *** can't have both `/' and `,' inside parentheses
> tangle (3a)
 *** bad symbol `a' found inside parentheses.
> tang 3
 *** abbreviation `tang' has been removed, use `tangle' instead
> param nbeads
nbeads = 24
> tangle (4294967297/2)
 *** numbers too large
> param nbeads
nbeads = 24
> tangle sense x
 *** unrecognized option, should be one of: math   biology
> tangle padding
tangle padding off
> tangle padding 1
tangle padding on
> tangle pop
 *** nothing to pop
> conway
needs the Conway notation
> conway template X
template name suffix set to `X'
> conway template
template name suffix set to `'
> tholder
0 tangle holders
> tholder cube
> tholder
6 tangle holders
 0: 7 1 2 4  radius: 1.000  centre: 0.00 2.00 0.00  RHS: u: 0.71 0.00 0.71  v: 0.71 0.00 -0.71  w: -0.00 1.00 0.00
 1: 11 3 8 16  radius: 1.000  centre: -2.00 0.00 0.00  RHS: u: 0.00 -0.71 0.71  v: 0.00 0.71 0.71  w: -1.00 0.00 0.00
 2: 5 10 18 13  radius: 1.000  centre: 0.00 0.00 2.00  RHS: u: 0.71 0.71 0.00  v: -0.71 0.71 0.00  w: 0.00 -0.00 1.00
 3: 15 6 12 21  radius: 1.000  centre: 2.00 0.00 0.00  RHS: u: 0.00 -0.71 -0.71  v: 0.00 0.71 -0.71  w: 1.00 -0.00 0.00
 4: 20 19 17 22  radius: 1.000  centre: 0.00 -2.00 0.00  RHS: u: 0.71 0.00 -0.71  v: 0.71 0.00 0.71  w: 0.00 -1.00 0.00
 5: 23 9 0 14  radius: 1.000  centre: 0.00 0.00 -2.00  RHS: u: 0.71 -0.71 0.00  v: -0.71 -0.71 0.00  w: -0.00 -0.00 -1.00
> param nbeads
nbeads = 24
> tholder check
tangle holders check out
> tholder info
thold init
thold 7 1 2 4 R 1.000000
thold 11 3 8 16 R 1.000000
thold 5 10 18 13 R 1.000000
thold 15 6 12 21 R 1.000000
thold 20 19 17 22 R 1.000000
thold 23 9 0 14 R 1.000000
> tholder 3 3 5 7
 *** all four beads must be distinct (3, 3, 5, 7)
> tholder F0 l0 f1 l1
 *** first character of `F0' must be a `f' or an `l'
> tholder f0 l0
 *** wrong number of arguments (only 2 given, need at least 4)

> tholder ch
 *** wrong number of arguments (only 1 given, need at least 4)

> tholder delete 9
 *** no tangle holder with index of 9
> tholder delete 5
tangle holder #5 deleted
> tholder swap 0 1
swapping 0 and 1
> tholder cycle -1
cycle by 4
> tholder alloc 4445
 *** absurd number (4445) of tangle holders requested
> tholder alloc 50
maximum number of tangle holders is 102
> conway 6*
tangle 111111a
link loaded from `6stpoly.k'
current link installed as tangle template with tangle calculator command `a'
> param ncomps
ncomps = 3
> xing
6
> lnknum
         0    1    2
   0:    0    0    0
   1:         0    0
   2:              0
total linking numbers are 0 (signed) and 0 (unsigned)
writhe is 0
> tangle template
template: command: a, nhold: 6
number of installed tangle templates is 1
> tangle 111111c
Centering tangles ... Done.
Rotating beads ... Done.
Placing beads ... Done.
> param ncomps
ncomps = 3
