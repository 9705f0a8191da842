# knots from Dowker codes by the diagram constructor: numbers, letters and ".", its settings, and codes
# it cannot draw
> diagram
Diagrams from Dowker codes are drawn by the outside diagram constructor:
  the code's plane graph is embedded with a planarity test,
  drawn with straight lines, and its strands lifted at the crossings
  (Boost Graph Library).
Usage: diagram DOWKER_CODE
       for example one of
       diagram 4 6 2
       diagram bca
       for the trefoil
       or
       diagram .
       to use the currently loaded knot
> diagram 4 6 2
knot loaded from `.*\.txt' (re)
> dowker
4 6 2 
> det
3
> diagram 8 10 2 4 6
 *** constructor failed, returning: DT code is not realisable: its diagram is not planar
> diagram 4 6 6
 *** constructor failed, returning: repeated number 6 in DT code
> diagram 4 7 2
 *** constructor failed, returning: odd number 7 in DT code
> diagram 4 8 2
 *** constructor failed, returning: number 8 out of range in DT code
> Debug = 1
> diagram bca
comment: >>> construct diagram-x86_64 31415 0 2 4 6 2 <<<
.* (re)
.* (re)
.* (re)
.* (re)
.* (re)
.* (re)
knot loaded from `.*\.txt' (re)
.* (re)
> Debug = 0
> diagram b2a
 *** bad value of `2' in DT code
> diagram ab
 *** DT code `ab' is too short
> diagram bCa
knot loaded from `.*\.txt' (re)
> dowker
4 -6 2 
> diagram .
knot loaded from `.*\.txt' (re)
> dowker
4 -6 2 
> diagram 2 4 6
knot loaded from `.*\.txt' (re)
> dowker
2 4 6 
> det
1
> diagram 4 6 2 10 12 8
knot loaded from `.*\.txt' (re)
> dowker
4 6 2 10 12 8 
> det
9
> diagram 4 8 12 2 16 6 10 14
knot loaded from `.*\.txt' (re)
> dowker
4 8 12 2 16 6 10 14 
> alex -2
.* (re)
> diagram refine
refine level set to 2
> diagram refine 1
 *** Absurd value for refinement, ignoring request...
refine level set to 2
> diagram refine 5
refine level set to 5
> diagram relax 1
relaxing on
> diagram align 1
aligning on
> Debug = 1
> diagram 4 6 2
comment: >>> construct diagram-x86_64 31415 3 5 4 6 2 <<<
.* (re)
.* (re)
.* (re)
.* (re)
.* (re)
.* (re)
knot loaded from `.*\.txt' (re)
.* (re)
.* (re)
