# Every crossing user validates the knot first: something loaded, few enough beads, closed components of three beads or more, fewer than 334 crossings in z
# (of the link as it is now: another of as many beads is counted anew)
> delete all
> xing
0
> crossing
 *** nothing loaded
> dowker
 *** nothing loaded
> lnknum
 *** nothing loaded
> writhe
 *** nothing loaded
> abn
 *** nothing loaded
 *** Must be a proper knot
> unknot 3 1
> param nbeads
nbeads = 3
> dowker

> torus 2 3
Constructing torus knot (2, 3)
> mxbx = 50
> dowker
 *** number of beads (80) exceeds maximum number allowed (50) for this operation, try setting mxbx = 80
> mxbx = 20000
> torus 2 333 6000
Constructing torus knot (2, 333)
> writhe
writhe is -333
> torus 2 334 6000
Constructing 2-component torus link (2, 334)
> xing
334
> writhe
 *** too many crossings (334)
> lnknum
 *** too many crossings (334)
> dowker
 *** too many crossings (334)
> torus 2 335 6000
Constructing torus knot (2, 335)
> writhe
 *** too many crossings (335)
> torus 2 3 6000
Constructing torus knot (2, 3)
> writhe
writhe is -3
> torus 2 335 6000
Constructing torus knot (2, 335)
> writhe
 *** too many crossings (335)
