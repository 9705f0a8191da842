# the knot summary, the per-component table, cominf and coords
> delete all
> info
nothing loaded
> cominf
nothing to list
> unknot 100
> info
 1 component, 100 beads
 Number of sections: short direction (nseg) = 12,  long direction (ncur * nbeads) = 300
 Total number of polygons (nseg * ncur * nbeads) = 3600.
 Link extent: x (-8.25, 8.25), y (-8.25, 8.25), z (0, 0).
 Centre of mass = (-7.105e-17, -3.164e-16, 0), R = 8.25, V = 0
> info short
1 100 12 300 3600 -8.25 8.25 -8.25 8.25 0 0 -7.105e-17 -3.164e-16 0 8.25 0
> info -full ix
 *** unknown option `x' (3)
> info -full 3i
Usage: info -full i|b|m|s|v|c|r|f|l|o|L|R [[componentA] componentB]
  outputs information on a per-component basis where
    i - component index
    b - number of beads
    m - centre of mass
    s - span (xmin ymin zmin xmax ymax zmax)
    v - view coordinates of centre of mass
    c - rgb colour
    h - hsv colour
    r - cylinder radius
    f - index of first bead
    l - index of last bead
    o - open or closed
    L - geometric length
    R - number of right angle turns
    e - edge run info (4 numbers)
  information is written in the order shown above, 
  not it the order a user specifies on the command line
> info -full bi
0 100 
> info -full o 2
> info -full o 2 x
Usage: info -full i|b|m|s|v|c|r|f|l|o|L|R [[componentA] componentB]
  outputs information on a per-component basis where
    i - component index
    b - number of beads
    m - centre of mass
    s - span (xmin ymin zmin xmax ymax zmax)
    v - view coordinates of centre of mass
    c - rgb colour
    h - hsv colour
    r - cylinder radius
    f - index of first bead
    l - index of last bead
    o - open or closed
    L - geometric length
    R - number of right angle turns
    e - edge run info (4 numbers)
  information is written in the order shown above, 
  not it the order a user specifies on the command line
> info -xyz
 *** invalid filename `-xyz'
> info -span
0 -8.250000 -8.250000 0.000000 8.250000 8.250000 0.000000 16.500000 16.500000 0.000000 8.250000
> cominf bogus
 *** unknown option `bogus'
Usage:
  cominf first|last|ends|cofm [[start_component] end_component]
    outputs information about components

  cominf cofm
    output centres of mass for all components
  cominf cofm 6
    output centre of mass for component 6
  cominf cofm 3 5
    output centres of mass for components 3 to 5

  and similarly for the other options, all the above output vector locations

  cominf bends [[start_component] end_component]
    works the same and ends but outputs bead numbers rather than locations
> unknot 4 1
> duplicate all
> cominf ends 1
1.000000 0.000000 0.000000
-0.000000 -1.000000 0.000000
> cominf -cofm
-0.000000 0.000000 0.000000
-0.000000 0.000000 0.000000
> cominf first 7
 *** no component with that number
> cominf last 0 99
-0.000000 -1.000000 0.000000
-0.000000 -1.000000 0.000000
> delete all
> addbead 0 0 0
> addbead 1 0 0
> coords -list
0.000000 0.000000 0.000000
1.000000 0.000000 0.000000
> coords
Component 0:
  1 <--   0 -->   1   loc = (0.000, 0.000, 0.000)  1.000 bend 180.000000
  0 <--   1 -->   0   loc = (1.000, 0.000, 0.000)  1.000 bend 180.000000
> delete all
> addbead 0 0 0
> addbead 1 0 0
> addbead 2 0 0
> addbead 2 1 0
> addbead 2 2 0
> addbead 1 2 0
> addbead 0 2 0
> addbead 0 1 0
> close all
> info -full ibeRLo
0 8 c 8.000000 4 2 2 0 0 
> info -full sm
1.000000 1.000000 0.000000 0.000000 0.000000 0.000000 2.000000 2.000000 0.000000 
> coords
Component 0:
  7 <--   0 -->   1   loc = (0.000, 0.000, 0.000)  1.000 bend 90.000000
  0 <--   1 -->   2   loc = (1.000, 0.000, 0.000)  1.000 bend 0.000000
  1 <--   2 -->   3   loc = (2.000, 0.000, 0.000)  1.000 bend 90.000000
  2 <--   3 -->   4   loc = (2.000, 1.000, 0.000)  1.000 bend 0.000000
  3 <--   4 -->   5   loc = (2.000, 2.000, 0.000)  1.000 bend 90.000000
  4 <--   5 -->   6   loc = (1.000, 2.000, 0.000)  1.000 bend 0.000000
  5 <--   6 -->   7   loc = (0.000, 2.000, 0.000)  1.000 bend 90.000000
  6 <--   7 -->   0   loc = (0.000, 1.000, 0.000)  1.000 bend 0.000000
