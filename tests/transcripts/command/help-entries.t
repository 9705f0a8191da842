# "?" after a command word, and `help` with the word, show its entry of the shipped help file and that entry
# alone; through an alternate name the entry of the primary name, and the other names
> imgout ?
loading help...
imgout [FILE [SQUISH]]
    Write the picture of the view window into the image file FILE (knot-pict by default), its
    format from the name's ending (.ppm .pgm .raw .bmp .jpg .png .tif .gif .jp2, else the current
    format), shrunk by the integer SQUISH.
imgout format NAME, imgout squish N, imgout quality Q
    The default format (PNG at start), shrink factor and JPEG quality (0 to 100).
imgout window view|cpanel|command
    Which window is written.
imgout depth [FILE | NEAR FAR]
    Write the depth buffer as a grey image (FILE.pgm) or a depth map (FILE.fdm); set the distances
    that map to white and black (max and min: the knot's extent).
    For example: imgout pic.png 2
    Needs graphics.
> alex ?
alexander, alex
    The Alexander polynomial of the knot (one closed component), from its crossings in the crossing
    projection, worked out by the outside program ND-alex with the algebra system chosen by
    alex use (its executable must be set first).
alexander N
    The absolute value of the polynomial at the integer N, without an algebra system (N = -1 gives
    the determinant).
alexander maple [PROGRAM], alexander mathematica [PROGRAM]
    Show, or set, the algebra system's executable.
alexander use maple|mathematica
    Choose the algebra system.
alexander id FILE
    Write the values at -1 and -2 into FILE.
alexander scratch [NAME]
    Keep the files handed to the outside program under NAME (_ND-alex by default).
    For example: knot number 2; alex -1 prints 3.
1 alternate name: alexander 
> shm ?
shm update, write, status, frequency [HZ], policy [N], info, ppppopen, close
    The graphical side of the "-shm" twin: take the lines its parent posted; limits and reports.
> help shm
shm update, write, status, frequency [HZ], policy [N], info, ppppopen, close
    The graphical side of the "-shm" twin: take the lines its parent posted; limits and reports.
> determinant ?
det
    Print the knot's determinant, |Delta(-1)|.
1 alternate name: det 
