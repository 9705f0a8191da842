# Average crossing number and space writhe by every method, the z crossing count, and the average bridge number
> unknot
> xing
0
> hausdorff
 *** must be a proper link
> acn sgauss 17
 *** Bad value for number of splits.
 *** Option is deprecated, simply enter `acn'
Average xing # (Gauss approx, splitting) = 0.000000, space writhe = 0.000000
> acn sgauss
 *** Bad value for number of splits.
 *** Option is deprecated, simply enter `acn'
Average xing # (Gauss approx, splitting) = 0.000000, space writhe = 0.000000
> acn isgauss 0
 *** Bad value for number of splits.
Average xing # (Gauss approx, splitting) = 0.000000, space writhe = 0.000000, interdomainal
> acn bogus
 *** Unknown option (choose from: bf #-of-views | gauss | sgauss #-of-splits | abn).
> clacn
clacn is being implemented...
> abn nviews 200
Default number of views set to 200.
> torus 2 3
Constructing torus knot (2, 3)
> acn
Average xing # = 4.025285 (exact), space writhe = -3.228103
> acn exact
Average xing # = 4.025285 (exact), space writhe = -3.228103
> acn gauss
 *** Option is deprecated, simply enter `acn'
Average xing # (Gauss approx) = 4.046213, space writhe = -3.251762
> acn gauss
 *** Option is deprecated, simply enter `acn'
Average xing # (Gauss approx) = 4.046213, space writhe = -3.251762
> acn sgauss 4
 *** Option is deprecated, simply enter `acn'
Average xing # (Gauss approx, splitting) = 4.026502, space writhe = -3.229495
> acn isgauss 4
Average xing # (Gauss approx, splitting) = 0.000000, space writhe = 0.000000, interdomainal
> acn check
4.025681 0.000000 -3.228556 0.000000
> seed 7
> acn bf 10
Average xing # (bf: 10 views) = 4.800000 +- 1.517893   (min = 3, dir 0.000000 0.000000 1.000000)
> torus 2 4
Constructing 2-component torus link (2, 4)
> acn isgauss 2
Average xing # (Gauss approx, splitting) = 4.727435, space writhe = -4.012350, interdomainal
> abn
 *** Must be a proper knot
> abn nviews 1022
Default number of views set to 1022.
> torus 2 3
Constructing torus knot (2, 3)
> seed 3
> abn 2
Projection direction: -0.314997 -0.880217 -0.354957
4 6 2 

Projection direction: 0.657797 0.738180 -0.149647
-6 -10 12 2 -4 8 

Average bridge number (2 views) is 2.500000
> seed 3
> abn 2 1
Average bridge number (2 views) is 2.500000
