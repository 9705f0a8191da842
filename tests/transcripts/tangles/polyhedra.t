# Every basic polyhedron's template with the tangle 1 in each holder: one crossing per holder, and the
# classical knots where the tables name them. The cube's letter is the calculator's own; its template file
# is the cube laid flat, the same link for every fill (both turned off the axes first: the cube seen along
# an axis shows four faces edge-on)
> conway 3*
tangle 111S
link loaded from `3stpoly.k'
current link installed as tangle template with tangle calculator command `S'
> param ncomps
ncomps = 1
> xing
3
> conway 8*
tangle 11111111f
link loaded from `8stpoly.k'
current link installed as tangle template with tangle calculator command `f'
> xing
8
> identify
8_18
> conway 9*
tangle 111111111g
link loaded from `9stpoly.k'
current link installed as tangle template with tangle calculator command `g'
> xing
9
> identify
9_40 (mirror image)
> conway 10*
tangle 1111111111h
link loaded from `10stpoly.k'
current link installed as tangle template with tangle calculator command `h'
> xing
10
> identify
10_123
> conway 10**
tangle 1111111111j
link loaded from `10sstpoly.k'
current link installed as tangle template with tangle calculator command `j'
> param ncomps
ncomps = 4
> xing
10
> conway 10***
tangle 1111111111k
link loaded from `10ssstpoly.k'
current link installed as tangle template with tangle calculator command `k'
> param ncomps
ncomps = 2
> xing
10
> conway 11*
tangle 11111111111m
link loaded from `11stpoly.k'
current link installed as tangle template with tangle calculator command `m'
> param ncomps
ncomps = 3
> xing
11
> load 6ssstpoly.k
link loaded from `6ssstpoly.k'
> tholder install w
current link installed as tangle template with tangle calculator command `w'
> tangle 212311w
> about x 17
> about y 29
> homfly legacy
using legacy HOMFLY calculation
> homfly
2L^-2 + 5 + 2L^2 - 5M^2L^-2 - 12M^2 - 5M^2L^2 + 4M^4L^-2 + 13M^4 + 4M^4L^2 - M^6L^-2 - 6M^6 - M^6L^2 + M^8
> tangle 212311c
Centering tangles ... Done.
Rotating beads ... Done.
Placing beads ... Done.
> about x 17
> about y 29
> homfly
2L^-2 + 5 + 2L^2 - 5M^2L^-2 - 12M^2 - 5M^2L^2 + 4M^4L^-2 + 13M^4 + 4M^4L^2 - M^6L^-2 - 6M^6 - M^6L^2 + M^8
