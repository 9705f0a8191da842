# Crossing invariants and curve measures offer their results to the data recorder under their field letters
> data format /#:/w:/L:/U:/d
current data format is `/#:/w:/L:/U:/d'
> data open rec.txt
data will be written to file `rec.txt'
> torus 2 4
Constructing 2-component torus link (2, 4)
> lnknum
         0    1
   0:    0   -2
   1:         0
total linking numbers are -2 (signed) and 2 (unsigned)
writhe is -4
> dowker
Allocating space for dowker code
-8 -6 |-2 -4 
> data
1:-4:-2:2:-8 -6 |-2 -4 
> torus 2 3
Constructing torus knot (2, 3)
> writhe
writhe is -3
> gauss
a1-b2-a3-b1-a2-b3-
> data
2:-3:-2:2:a1-b2-a3-b1-a2-b3-
> data format /a:/W:/l:/t:/=:/b
current data format is `/a:/W:/l:/t:/=:/b'
> line
> length
Length in short direction = 5.654867
#0: Nb 15 tot 14.000000 aspect 2.48 min 1.000000 (0) max 1.000000 (0) max/min 1.000000 aver 1.000000
> unknot 6 1
> thickness
thickness = 1.000000 (from 2 to 4)
> ted
11.196152
> acn
Average xing # = 0.000000 (exact), space writhe = 0.000000
> seed 1
> abn 3 1
Average bridge number (3 views) is 0.000000
> data
0:0:14:1:11.1961524227066:0
> data close
3 data records written to file `rec.txt'
