# equivalence classes of lattice conformations, the recombination record, lattice paths, loads that are
# refused (a step longer than one, a site visited twice), and the engine's canonical code against the one
# found by turning the bead knot
> seed 3
> bfacf news NESW
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
> eqclass total
0 knots total in 0 eq classes	
> eqclass locate
DEUW is not found in any eq class
> eqclass locate 1
DEUW is not found in any eq class
creating new eq class
> eqclass locate 1
DEUW is in eq class #0
> eqclass total
1 knots total in 1 eq classes	
> eqclass save
 *** can't open file eqclass/0.news for write
> eqclass list
eq class #0 (1 members of knot length 4):
> eqclass list 1
eq class #0 (1 members of knot length 4):
DEUW
> eqclass settings 1 2
same limit is 1000, bfacf steps is 108, achiral is false
> eqclass settings 1 8 0
same limit is 1, bfacf steps is 8, achiral is false
> eqclass init
> eqclass list
 *** nothing to list
> eqclass save
 *** nothing to save
> eqclass load .
read 0 equivalence classes from directory .
> eqclass total
0 knots total in 0 eq classes	
> eqclass load nowhere
read 0 equivalence classes from directory nowhere
> eqclass init
> eqclass expand
 *** null pointer
> bfacf news NEESWW
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
> eqclass locexp
DDEUUW is not found in any eq class
creating new eq class
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
simulation method set to move 0 only
expanding with same limit of 1, bfacf steps of 8 and achiral false
> eqclass total
1 knots total in 1 eq classes	
> eqclass save .
1 equivalence classes saved to directory .
> eqclass load .
eq class #0 of knot length 6 and 1 members
read 1 equivalence classes from directory .
> eqclass list 1
eq class #0 (1 members of knot length 6):
DDEUUW
> bfacf recombo stats open r.csv
writing recombo data to file `r.csv'
> bfacf recombo stats write
0 sites < distance 0, 0 sites within range, 0 sites > distance 108
> bfacf recombo stats write
0 sites < distance 0, 0 sites within range, 0 sites > distance 108
> bfacf recombo stats range 0 5
 *** operation not permitted whilst data recording!
recording recombo sites at distances from 0 to 108
> bfacf recombo stats close
closing recombo record file `r.csv'
> bfacf recombo stats close
 *** nothing open that can be closed
> bfacf recombo stats range -1 5
 *** one or both of the values `-1' or `5' are absurd
> bfacf recombo stats range 2 5
recording recombo sites at distances from 2 to 5
> bfacf recombo stats open r2.csv
writing recombo data to file `r2.csv'
> bfacf recombo stats write first
0 sites < distance 2, 0 sites within range, 0 sites > distance 5
> bfacf recombo stats close
closing recombo record file `r2.csv'
> lattice path 0 0 0 2 1 0
0 0 0
1 0 0
2 0 0
2 1 0
> lattice path 1 1 1 1 1 1
1 1 1
> lattice path 0 0 0 -1 0 -2
0 0 0
-1 0 0
-1 0 -1
-1 0 -2
> lattice path 1 2
Usage:
  lattice path XSTART YSTART ZSTART XEND YEND ZEND
> lattice walk 1 2 3 4 5 6
> bfacf hash info
hashsize(4)=16, hashmask(4)=15
hashsize(5)=32, hashmask(5)=31
hashsize(6)=64, hashmask(6)=63
hashsize(7)=128, hashmask(7)=127
hashsize(8)=256, hashmask(8)=255
hashsize(9)=512, hashmask(9)=511
hashsize(10)=1024, hashmask(10)=1023
hashsize(11)=2048, hashmask(11)=2047
hashsize(12)=4096, hashmask(12)=4095
hashsize(13)=8192, hashmask(13)=8191
hashsize(14)=16384, hashmask(14)=16383
hashsize(15)=32768, hashmask(15)=32767
hashsize(16)=65536, hashmask(16)=65535
hashsize(17)=131072, hashmask(17)=131071
hashsize(18)=262144, hashmask(18)=262143
hashsize(19)=524288, hashmask(19)=524287
hashsize(20)=1048576, hashmask(20)=1048575
hashsize(21)=2097152, hashmask(21)=2097151
hashsize(22)=4194304, hashmask(22)=4194303
> bfacf news NESW
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
> scale 2
> bfacf load
 *** bad increment of (0, 2, 0) seen at bead #1

 *** couldn't load from arena
> bfacf info
 *** nuthin' loaded in BFACF engine
> bfacf news NESWNESW
 *** bead #4 revisits lattice site (-1, -1, 0)
 *** couldn't load from arena
> bfacf info
 *** nuthin' loaded in BFACF engine
> bfacf jitter 0
jitter set to 0.000000
> bfacf news NESW
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
> bfacf step 400
> bfacf news c
DEUW
> getnews canon
DEUW
> bfacf load 3_1
couldn't find `3_1', so looking for 3_1_coords.txt in standard directory...
knot loaded from `bfacf/initial/3_1_coords.txt'
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
> bfacf step 300
> bfacf news c
DDDDENDDNUNEEUSSWSUUWNDWWDDESEENNUUUWUSWWUSE
> getnews canon
DDDDENDDNUNEEUSSWSUUWNDWWDDESEENNUUUWUSWWUSE
> bfacf news ac
DDDDENDDNUNEEUSSWSUUWNDWWDDESEENNUUUWUSWWUSE
> bfacf step 1000000
> bfacf check
checking lattice ... 

found 44 OCCUPIED, 0 EMPTY



checking entire lattice to see if it's EMPTY
lattice checks out!
lattice checks out
> bfacf nsticks
30
