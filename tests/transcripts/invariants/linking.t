# Linking numbers and writhe from the crossing signs: the pair, the table, the pair lines (`lnknum ?` lists
# them rather than showing help), the methods, refusals
> torus 2 4
Constructing 2-component torus link (2, 4)
> lnknum 1 0
linking number of #0 with #1 is -2
writhe is -4
> lnknum
         0    1
   0:    0   -2
   1:         0
total linking numbers are -2 (signed) and 2 (unsigned)
writhe is -4
> lnknum ?all
0, 1: -2.000000
writhe is -4
> lnknum 0 2
 *** no component with that number (2)
> lnknum -1 1
 *** no component with that number (-1)
> lnknum method
using old method to compute linking number
> lnknum method new
using new method to compute linking number
> lnknum
         0    1
   0:    0   -2
   1:         0
total linking numbers are -2 (signed) and 2 (unsigned)
> lnknum 0 1
linking number of #0 with #1 is -2
> lnknum method bogus
 *** unknown option, choose one of: new   old
> lnknum method old
using old method to compute linking number
> torus 2 3
Constructing torus knot (2, 3)
> lnknum
         0
   0:   -3
total linking numbers are 0 (signed) and 0 (unsigned)
writhe is -3
> lnknum ?
writhe is -3
> line
> lnknum
 *** component #0 is not closed
> writhe
writhe is 0
> sig
 *** not implemented yet!!!
> clwrithe
clwrithe is being implemented...
