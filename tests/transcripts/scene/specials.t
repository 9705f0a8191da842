# the specials by name: replace, set, clear and toggle; the refused command word, unknown names,
# the push and pop slot, the usage text, abbreviations chosen by the lookup order and the grid offset
# of `special`; the 3dop keys that answer without graphics, the utility sphere's forms at verbose 2,
# the cylinder tables of `trough`, the refusals of `vpshow`, `backdrop`, `string` and `nstring`
> show axes grid
> show .
6
> show +labels
> show .
7
> show -axes
> show .
5
> show ~grid
> show .
1
> show ~grid
> show .
5
> show c
option `command' has been removed
> show .
0
> show axes
> show +c
option `command' has been removed
> show .
2
> show zzz
> show .
0
> show energy
> show +zzz
> show .
64
> show -push
> show rog
> show -pop
> show .
64
> show rog
> show -pop
> show .
64
> show -px
 *** unknown option `-px'
> show .
64
> show

Usage:
  show -push | -pop
  show MODE1 MODE2 MODE3 ...
  where the modes can be one or more of the following:
  labels axes backdrop sphere grid bfacf energy euler
  rog cofmass fps ips orientation acn vpo clipplane
  abbreviations are allowed, prepend ~ or ! to toggle that mode
  or + or - to turn that mode on / off
> show sp
> show .
131072
> show r
> show .
536870912
> show axes -grid ~labels
> special .
3
> spec grz 2.5
grz set to 2.500000
> spe .
3
> special grz
> special .
0
> show +vwt
> show .
16777216
> 3dop axes a b
needs three labels
> 3dop gravity
gravity direction: (0.000000, -1.000000, 0.000000)
> 3dop gravity 0 0 -2
> 3dop gravity
gravity direction: (0.000000, 0.000000, -1.000000)
> 3dop gravity 0 0 0
> 3dop gravity
gravity direction: (0.000000, 0.000000, 0.000000)
> 3dop ostep 0
> 3dop ostep
1
> 3dop ostart -4
> 3dop ostart
0
> 3dop oscale
1.000000
> 3dop oscale 2.5
> 3dop oscale
2.500000
> 3dop anagtex off
off
> 3dop anagtex
off
> 3dop anagtex on
on
> 3dop anagtex no
off
> 3dop ochmax 200
open component hue maximum set to 200.000000
> 3dop col
 *** unknown option `col'
> 3dop bg img
> 3dop point size 2
> 3dop ipos 20 30
> sphere 2 1 2 3
> verbose = 2
> sphere 2
Utility sphere of radius 2.00 at (1.00, 2.00, 3.00) off
> sphere 4 5
Utility sphere of radius 2.00 at (4.00, 5.00, 0.00) off
> sphere 2 1 2 3
Utility sphere of radius 2.00 at (1.00, 2.00, 3.00) off
> sphere t
Utility sphere of radius 2.00 at (1.00, 2.00, 3.00) on
> sphere t
Utility sphere of radius 2.00 at (1.00, 2.00, 3.00) off
> sphere icos 9
Utility sphere of radius 2.00 at (1.00, 2.00, 3.00) off
> sphere c 1 1
Utility sphere of radius 2.00 at (1.00, 2.00, 3.00) off
> sphere col red
colour `red' can also be specified as `rgbi:255/0/0',
`#ff0000' or `rgb:1.00/0.00/0.00'
Utility sphere of radius 2.00 at (1.00, 2.00, 3.00) off
> sphere eobj
will write vertices
> sphere reset
Utility sphere of radius 6.00 at (0.00, 0.00, 0.00) off
> trough print
0: 1.000000 0.000000
1: 0.866025 0.500000
2: 0.500000 0.866025
3: 0.000000 1.000000
4: -0.500000 0.866025
5: -0.866025 0.500000
6: -1.000000 0.000000
7: -0.866025 -0.500000
8: -0.500000 -0.866025
9: -0.000000 -1.000000
10: 0.500000 -0.866025
11: 0.866025 -0.500000
> trough frob
> nsegments = 4
> trough print
0: 1.000000 0.000000
1: 0.000000 1.000000
2: -1.000000 0.000000
3: -0.000000 -1.000000
> vpshow foo
unknown option `foo'
> vpshow draw
> vpshow moveto p0
 *** vpshow moveto needs two coordinates
> vpshow lineto <10 >x
 *** vpshow lineto needs two coordinates
> vpshow none
> clipplane normal 0 0 2
> clipplane
> plot numvalues 50
> backdrop cb blue
colour `blue' can also be specified as `rgbi:0/0/255',
`#0000ff' or `rgb:0.00/0.00/1.00'
> backdrop ce blue
 *** Bad value for index.
> backdrop xa blue
 *** unknown option `x'
> backdrop all
> string 30
> nstring 10 10 Run 20
> shm
 *** unknown option `'
