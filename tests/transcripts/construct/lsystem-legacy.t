# the legacy L-systems: the L-system kept here, production and drawing by the lsys constructor (one and
# two passes), lattice squares and NEWSUD files, and the refusals
> lsystem old
using legacy L-systems
> lsystem old
already using legacy L-systems
> lsystem 3
 *** no axiom set
> lsystem axiom F
axiom: F
> lsystem F F+F
rule: F --> F+F
> lsystem F F + F
rule: F --> F
> lsystem F F+F
rule: F --> F+F
> lsystem delta 90
delta = 90.000000
> lsystem 3
lengths is 7
knot loaded from `.*\.txt' (re)
> info
 1 component, 8 beads
.* (re)
.* (re)
.* (re)
.* (re)
> lsystem +1
lengths is 7
knot loaded from `.*\.txt' (re)
> info
 1 component, 16 beads
.* (re)
.* (re)
.* (re)
.* (re)
> lsystem -9
 *** increment would lead to negative number (-5), which would be distressing
> lsystem 3 4
 *** Incorrect (and alarming) usage of command!
> lsystem 2x
 *** Incorrect (and alarming) usage of command!
> lsystem twopass on
twopass is on
> lsystem 2
L-system written to file `.*\.nds' (re)
knot loaded from `.*\.txt' (re)
> info
 1 component, 4 beads
.* (re)
.* (re)
.* (re)
.* (re)
> lsystem
axiom: F
delta = 90.000000
alpha = 90.000000
rule: F --> F+F
> lsystem rules out
L-system written to file `out.nds'
> lua . print(io.open('out.nds'):read('a'))
F
F F+F

> lsystem anewsud 3
knot loaded from `.*\.txt' (re)
> info
 1 component, 12 beads
.* (re)
.* (re)
.* (re)
.* (re)
> path NDHOME ../tests/fixtures/newsud
> news square.news
knot loaded from `.*\.txt' (re)
> info
 1 component, 4 beads
.* (re)
.* (re)
.* (re)
.* (re)
> lsystem init
> lsystem
 *** No axiom set
> lsystem new
using new L-systems
