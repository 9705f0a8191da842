# reordering components, reversing and shifting their beads, and joining open ends
> new = false
> line from 0 0 0 to 1 0 0 beads 2
beads from 2 to 2
> line from 5 0 0 to 6 0 0 beads 3
beads from 3 to 3
> line from 10 0 0 to 11 0 0 beads 4
beads from 4 to 4
> new = true
> verbose = 2
> swap 0 2
0 and 2
> verbose = 1
> bead 0
10.000000 0.000000 0.000000
> swap 0 2
> swap up
> bead 0
10.000000 0.000000 0.000000
> swap down
> bead 0
0.000000 0.000000 0.000000
> swap down 2
> bead 0
10.000000 0.000000 0.000000
> swap reverse
> bead 0
5.000000 0.000000 0.000000
> swap size
> bead 0
0.000000 0.000000 0.000000
> swap dir -x
dir -1.000000 0.000000 0.000000
> bead 0
10.000000 0.000000 0.000000
> swap dir 1 0 0
dir 1.000000 0.000000 0.000000
> bead 0
0.000000 0.000000 0.000000
> swap dir +w
 *** unknown direction `w'
> swap dir x
 *** incorrect usage of command
> swap wobble
 *** unknown option `wobble'
> swap 0 7
 *** bad value (7) for component number
> swap 9 1
 *** bad value (9) for component number
> revbeads 0
> bead 0
1.000000 0.000000 0.000000
> bead 1
0.000000 0.000000 0.000000
> revbeads
> bead 0
0.000000 0.000000 0.000000
> bead 8
10.000000 0.000000 0.000000
> revbeads last
> bead 8
11.000000 0.000000 0.000000
> join L0 F2
> param ncomps
ncomps = 2
> join first last
> param ncomps
ncomps = 1
> close info
open 0
> join F0 M0
 *** inappropriate selection of beads
> join F0 L3
 *** bad value (3) for component number
> join F0 L0
> close info
close 0
> join F0 L0
 *** can only join open components
> swap 0
nothing to swap
> new = true
> line from 0 0 0 to 5 0 0 beads 6
beads from 6 to 6
> join 5 0
> close info
close 0
> unknot 10 1
> shift 3
> bead 3
1.000000 0.000000 0.000000
> shift -3
> shift -3
> bead 7
1.000000 0.000000 0.000000
> shift 0.5
> bead 2
1.000000 0.000000 0.000000
> shift maxx
> bead 0
1.000000 0.000000 0.000000
> shift max
 *** bad parameter (max) with wrong length
> shift 2 5
 *** no component with that number
> line from 0 0 0 to 3 0 0 beads 4
beads from 4 to 4
> shift 2
> bead 0
0.000000 0.000000 0.000000
> unknot 10 1
> shift 2147483647
> bead 7
1.000000 0.000000 0.000000
> new = false
> line from 0 0 0 to 1 0 0 beads 2
beads from 2 to 2
> swap down -2147483648
> bead 0
-0.309017 0.951057 0.000000
