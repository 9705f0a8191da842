# group: two unknots make a group of two states and leave the knot empty; three components and three
# states are refused; options of one group by name, in order, an unknown one skipped
> unknot 4 1
> save |a
> load comb |a
> load comb |a
> group add g 2
init_groups () NOT MEMORY MANAGED PROPERLY!!
 *** number of components (3) must be multiple of number of states (2)
> unknot 4 1
> load comb |a
> group add g 3
 *** number of components (2) must be multiple of number of states (3)
> group add g 2
> info
nothing loaded
> group list
#0: g ns 2 nb 8 nc 2 ra 1.000000
> group g angle 30 rotation 90 0 0 info
Group g (0) in state 0.000000 (2 states)
axis 0.000000 0.000000 0.000000
rotation freq 90.000000 phase 0.000000 current 0.000000
> group g bogus state 0.5
 *** unknown option `bogus'
> group state 1
> group g info
Group g (0) in state 1.000000 (2 states)
axis 0.000000 0.000000 0.000000
rotation freq 90.000000 phase 0.000000 current 0.000000
> group zz
 *** no group with name `zz'
> group reset
groups reset
> group init
> group g
 *** no groups
