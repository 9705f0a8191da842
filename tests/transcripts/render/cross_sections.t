# xsect makes named shapes from a closed one-component knot, with cap triangles counted in the singular
# or plural, replaces a shape under its name, names unnamed shapes xsect0, xsect1, ..., refuses long
# names, bad indices and unknown options, lists in name order, prints, gives a name to a component
# (by number or name) and copies a shape back into the knot; "i" means init
> unknot 4 10
> xsect install sq
xsection `sq' installed with 4 points
> xsect install sq 0 1 2 0 2 3
xsection `sq' installed with 4 points, 2 triangles
> xsect list
sq: 4 points, 2 triangles
> xsect install toolongname
 *** name `toolongname' longer than maximum length allowed (8)
> xsect install tri 0 1
 *** number of indices must be a multiple of three
> xsect install tri 0 1 4
 *** illegal value of 4 for index, must be from 0 to 3

> xsect install tri 3 2 1
xsection `tri' installed with 4 points, 1 triangle
> xsect install
xsection `xsect0' installed with 4 points
> xsect install
xsection `xsect1' installed with 4 points
> xsect list
sq: 4 points, 2 triangles
tri: 4 points, 1 triangle
xsect0: 4 points
xsect1: 4 points
> xsect print tri
0: 10.000000 0.000000 0.000000
1: 0.000000 10.000000 0.000000
2: -10.000000 0.000000 0.000000
3: -0.000000 -10.000000 0.000000
triangle info:  3 2 1
> xsect print xsect0
0: 10.000000 0.000000 0.000000
1: 0.000000 10.000000 0.000000
2: -10.000000 0.000000 0.000000
3: -0.000000 -10.000000 0.000000
> xsect print nosuch
 *** xsect `nosuch' not found

> xsect use sq
Usage: xsect use XSECT_NAME COMPONENT
       COMPONENT can be the name or the number
> xsect use sq 0
> xsect use toolongnam 0
 *** name `toolongnam' longer than maximum length allowed (8)
> xsect use sq 1
 *** bad value of 1 for component number
> xsect use sq nosuch
 *** no component with name `nosuch'
 *** bad value of -1 for component number
> xsect use sq all
> unknot 50 1
> xsect install big
 *** too many beads
> unknot 6 2
> xsect get
Usage: xsect get XSECT_NAME
> xsect get nosuch
 *** xsect `nosuch' not found
> xsect get sq
> param nbeads
nbeads = 4
> xsect frob
 *** unknown option `frob', use one of: init install list use get
> xsect
 *** unknown option `', use one of: init install list use get
> xsect i
> xsect list
> xsect install
xsection `xsect0' installed with 4 points
