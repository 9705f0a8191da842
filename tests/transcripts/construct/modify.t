# bead edits, embeddings, inversion, alternating layouts and the mangle constraints
> delete all
> addbead 0.26 -0.74 1.2
> snap 0.5
> mbead 0
bead 0 at 0.500000 -0.500000 1.000000
> mbead
Usage:
  mbead BEAD           -- to query location
  mbead BEAD to X Y Z  -- absolute move
  mbead BEAD DX DY DZ  -- relative move
> mbead 3
 *** bad value (3) for bead number (move_bead)
> mbead 0 to 1 2 3
> mbead 0
bead 0 at 1.000000 2.000000 3.000000
> mbead 0 1 1 1
> mbead 0
bead 0 at 2.000000 3.000000 4.000000
> mbead 0 x
Usage:
  mbead BEAD           -- to query location
  mbead BEAD to X Y Z  -- absolute move
  mbead BEAD DX DY DZ  -- relative move
> addbead 1 2
 *** Unknown option, try: newcomp | x y z
> addbead newcomp
> addbead 5 5 5
> addbead 6 5 5
> param ncomps
ncomps = 2
> flex
 *** needs an argument (bead number or command)
> flex 0
 *** bead 0 cannot be flexed
> flex 99
 *** bad bead number 99
> unknot 4 1
> flex 0
> bead 0
-1.000000 0.000000 0.000000
> snap -1
 *** bad parameter value (-1.000000)
> jitter 9 1
 *** bad bead number 9
> seed 5
> jitter 0.5
> embed
 *** unknown option, choose from: circle [radius]    clk
> embed circle
> bead 1
0.000000 10.000000 0.000000
> embed circle 2
> bead 2
-2.000000 0.000000 0.000000
> embed clk
 *** khat_mag is zero! the knot embedding may be bad or the projection is not well defined!
Current position is not safe.
Length in short direction = 5.654867
#0: Nb 16 tot 16.000000 aspect 2.83 min 1.000000 (0) max 1.000000 (0) max/min 1.000000 aver 1.000000
> moebius
> bead 0
18.000000 0.000000 0.000000
> mangle inside 10
mangling inside a sphere of radius 10.000000 
> mangle outside 2
mangling inside a sphere of radius 10.000000 and outside a sphere of radius 2.000000 
> mangle inside 0
mangling outside a sphere of radius 2.000000 
> mangle outside 0
mangling freely
> mangle minemd
> delete all
> mangle 3
 *** nothing to mangle
> alternate
 *** nothing to make alternating!
> unknot 100
> seed 2
> mangle 100 180 0 0 1
81 of 100 succeeded.
> bend
Utility sphere moved away from origin to 0,0,15
> torus 2 3
Constructing torus knot (2, 3)
> alternate
> writhe
writhe is 3
> torus 2 5
Constructing torus knot (2, 5)
> alternate
> writhe
writhe is -5
