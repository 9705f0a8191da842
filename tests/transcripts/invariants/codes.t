# The Dowker and extended Gauss codes of torus knots and links, their options, the z crossing count, and the crossing conditions
> torus 2 3
Constructing torus knot (2, 3)
> dowker
-4 -6 -2 
> dtcode
-4 -6 -2 
> gauss
a1-b2-a3-b1-a2-b3-
> writhe
writhe is -3
> xing
3
> dowker convention
DT code convention is positive
> dowker convention -
DT code convention is negative
> dowker
4 6 2 
> dowker convention x
 *** unknown option, choose one of:  +  -
> dowker convention +
DT code convention is positive
> dowker alpha on
showing alphabetic DT codes
> dowker
BCA
> dowker alpha off
showing numeric DT codes
> dowker projection x
 *** only settable in graphics mode
current xing projection is: z
> dowker maxxings 2
DT/gauss max number of xings is 2
> dowker
 *** number of crossings (3) exceeds maximum allowed (2)
> dowker maxxings 1555111987
DT/gauss max number of xings is 1555111987
> dowker compute gauss
computing extended gauss codes
> dowker
a1-b2-a3-b1-a2-b3-
> gauss
a1-b2-a3-b1-a2-b3-
> dowker
-4 -6 -2 
> dowker compute lktwwr
computing Lk=Tw+Wr
> dowker compute
computing DT codes
> dowker -diagram
-4 -6 -2 
> torus -2 3
Constructing torus knot (-2, 3)
> writhe
writhe is 3
> dowker
4 6 2 
> gauss
b1+a2+b3+a1+b2+a3+
> torus 2 2
Constructing 2-component torus link (2, 2)
> dowker
-4 |-2 
> gauss
a1-b2-|a2-b1-
> torus 2 27
Constructing torus knot (2, 27)
> dowker alpha on
showing alphabetic DT codes
> dowker
NOPQRSTUVWXY??ABCDEFGHIJKLM
> dowker alpha off
showing numeric DT codes
> unknot
> dowker

> gauss

> xing
0
> torus 2 3
Constructing torus knot (2, 3)
> Zel
allocated 22 components
allocated 200 beads
a1-b2-a3-b1-a2-b3-
> if xings == 3 then "echo three crossings" else "echo other"
three crossings
> if nxings < 3 then "echo few" else "echo not fewer than three"
not fewer than three
