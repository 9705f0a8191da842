# L-systems drawn by the turtle, their settings and refusals, and NEWSUD lattice knots from files
> lsystem
no axiom
no rules
delta = 60.000000
alpha = 90.000000
> lsystem F
F
production length is 1
1 edge in 1 filament
> lsystem axiom F
> lsystem F F + F
F -> F+F
> lsystem 3
F+F+F+F+F+F+F+F
production length is 15
8 edges in 1 filament
> lsystem produce
F+F+F+F+F+F+F+F
> lsystem state
.* (re)
> lsystem limit 10
size limit is 10
> lsystem 3
 *** production exceeds size limit (10)
> lsystem produce
F+F+F+F+F+F+F+F
> lsystem limit 15
size limit is 15
> lsystem 3
F+F+F+F+F+F+F+F
production length is 15
8 edges in 1 filament
> lsystem limit -1
 *** the size limit must not be negative
size limit is 15
> lsystem delta
> lsystem show
axiom: F
F -> F+F
delta = 60.000000
alpha = 90.000000
> lsystem G "a b"
bad character ` ' seen
> lsystem G a b
G -> ab
> lsystem Delta 30
 *** incorrect usage of this command
> lsystem 2.5
 *** incorrect usage of this command
> lsystem new
already using new L-systems
> lsystem init
> lsystem delta 90
> lsystem F+F+F+F
F+F+F+F
production length is 7
4 edges in 1 filament
> lsystem ]
]
production length is 1
 *** stack underflow
> lsystem F[+F]F
F[+F]F
production length is 6
3 edges in 3 filaments
> turtle centre
turtle auto-centring is on
> turtle centre 0
turtle auto-centring is off
> turtle centre toggle
turtle auto-centring is on
> path NDHOME ../tests/fixtures/newsud
> news square.news
> info
 1 component, 4 beads
.* (re)
.* (re)
.* (re)
.* (re)
> news placed.news
found `start 1 2 3'
starting location set to 1 2 3
> news open.news
found `found this'
> news nosuch.news
 *** can't open file `nosuch.news'
