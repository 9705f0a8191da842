# without graphics the view rotation is still set by name, by rows and by "fix", and printed as
# commands; the angle forms do nothing; the cache holds identity matrices and a unit viewport
> rotate yz
> viewmatrix
% 0.000000 1.000000 0.000000
% 0.000000 0.000000 1.000000
% 1.000000 0.000000 0.000000
viewmatrix 0.000000 1.000000 0.000000 0.000000 0.000000 1.000000

> rotate xY
> viewmatrix
% 1.000000 0.000000 0.000000
% 0.000000 -1.000000 0.000000
% 0.000000 0.000000 -1.000000
viewmatrix 1.000000 0.000000 0.000000 0.000000 -1.000000 0.000000

> rotate xX
 *** axes must be perpendicular (x and X are parallel)
> rotate ab
 *** bad parameter ab, must be of form RU
     where R and U are one of x y z X Y Z
     R and U are right and up pointing axes, respectively
     use upper case for negative axis
> rotate x 1/0
 *** bad fraction: 1/0
 *** denominator of 0 in `1/0'
> rotate x 1/
 *** badly formed fraction `1/'
> rotate x
 *** unknown option: x
> rotate preset 24
 *** bad value of 24 for preset index (should be from 0 to 23)
> rotate preset
usage: rotate preset N   (where 0 <= N <= 23)
> rotate incr 90 0 0 1 0
 *** illegal value of 0
> rotate home
> rotate x 90
> rotate euler
0.000000 -0.000000 0.000000
> viewmatrix 2 0 0 0 1 0
> viewmatrix
% 2.000000 0.000000 0.000000
% 0.000000 1.000000 0.000000
% 0.000000 0.000000 2.000000
viewmatrix 2.000000 0.000000 0.000000 0.000000 1.000000 0.000000

> viewmatrix euler
rotate norotate
rotate z 0.000000
rotate y -0.000000
rotate x 0.000000
> viewmatrix 1 2
 *** wrong number of arguments
> rotate home
> view pop
 *** no view to pop
> view push
> rotate zx
> translate 1 0 0
> view pop
> viewmatrix
% 1.000000 0.000000 0.000000
% 0.000000 1.000000 0.000000
% 0.000000 0.000000 1.000000
viewmatrix 1.000000 0.000000 0.000000 0.000000 1.000000 0.000000

> unknot 4 1
> translate bead 0 1 0 0
> bead 0
1.000000 0.000000 0.000000
> viewmatrix 0 -1 0 1 0 0
> rotate fix
> bead 0
0.000000 1.000000 0.000000
> viewmatrix
% 1.000000 0.000000 0.000000
% 0.000000 1.000000 0.000000
% 0.000000 0.000000 1.000000
viewmatrix 1.000000 0.000000 0.000000 0.000000 1.000000 0.000000

> vpproject 1 0 0
1.000000 0.500000 0.500000
> vpunproject 1 0.5 0.5
1.000000 0.000000 0.000000
> vpproject
Usage:
  vpproject X Y Z
  where X, Y, Z are the world coordinates of a point
  returns the viewport coordinates VX, VY, VZ
  use vpunproject to go from viewport to world coordinates
> perspective 600
`perspective' command now takes angle               in degrees, dividing angle by 10
> param fov
fov = 60.000000
> perspective 40 0
> param fov
fov = 40.000000
> perspective rotate 10
viewport rotation set to 10.00 degrees
> param fov
fov = 40.000000
> fly 0
> fly paths
 *** must have 3 components in current link
> lookat 1 2 3
> light
> glop
