# rotor: making, listing, naming by component, options and their refusals, and a rotor moving a bead
> rotor add r
 *** Nothing to use!
> unknot 4 1
> rotor add r
> rotor list
r: period 100.00 phase 0.00 0.010000 colour 0.30 0.50 0.70 group 0 enabled on show 
> rotor period 0
 *** Can't have period of 0, setting period to default
> rotor period 4 colour red group 3 add s move bead 1
> rotor list
r: period 100.00 phase 0.00 0.010000 colour 0.30 0.50 0.70 group 0 enabled on show 
s: period 4.00 phase 0.00 0.250000 colour 1.00 0.00 0.00 group 3 enabled on show move bead 1 
> rotor off s reverse s noshow r disable r
> rotor list
r: period 100.00 phase 0.00 0.010000 colour 0.30 0.50 0.70 group 0 disabled on noshow 
s: period 4.00 phase 0.00 0.250000 colour 1.00 0.00 0.00 group 3 enabled off show move bead 1 
> rotor change s 2 0.5
> rotor list
r: period 100.00 phase 0.00 0.010000 colour 0.30 0.50 0.70 group 0 disabled on noshow 
s: period 4.00 phase 0.00 1.000000 colour 1.00 0.00 0.00 group 3 enabled off show move bead 1 
> rotor delete r
> rotor list
s: period 4.00 phase 0.00 1.000000 colour 1.00 0.00 0.00 group 3 enabled off show move bead 1 
> rotor delete q
 *** No rotor with name `q'
> rotor frob
 *** Unknown option `frob'

> rotor add
 *** Missing parameter
> rotor move bead
 *** Missing parameters
> rotor on s forward s let s pull comp 0
> rotor list
s: period 4.00 phase 0.00 1.000000 colour 1.00 0.00 0.00 group 3 enabled on show pull comp 0 
> rotor move frob 1 let s
 *** Unknown attachment `frob'

> rotor list
s: period 4.00 phase 0.00 1.000000 colour 1.00 0.00 0.00 group 3 enabled on show move comp 0 
> rotor let s move bead -1
 *** Index cannot be negative
> rotor let s move bead 1
> go 1
> bead 1
1.000000 0.000000 0.000000
> new = false
> line number 3
> line 0 0 3 0 0 5
> rotor replace s
 *** rotor has 4 beads but replacement has 7 beads (must be the same)
> rotor init
> rotor list
> rotor add r
> rotor list
r0: period 100.00 phase 0.00 0.010000 colour 0.30 0.50 0.70 group 0 enabled on show 
r1: period 100.00 phase 0.00 0.010000 colour 0.30 0.50 0.70 group 0 enabled on show 
> rotor init
