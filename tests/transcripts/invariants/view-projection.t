# without windows the view column of `info -full' maps through the unset view (the window of one pixel) instead of
# failing, and the view crossing projection cannot be chosen
> torus 2 3
Constructing torus knot (2, 3)
> info -full v
0.500000 0.500000 0.500000 
> info -full iv
0 0.500000 0.500000 0.500000 
> dowker projection view
 *** only settable in graphics mode
current xing projection is: z
