# with the view window (800 x 800): `scenery snsize' reports the snapshot size after a refusal too, and a size it
# takes becomes the size and its default; a movie loaded under a name is reported under that name
graphics:
args: -stdin -nopanel -nomonitor
> scenery snsize 2
 *** absurd value of 2 for snapshot viewport size
Scenery snapshot is 128 pixels, will reset to 128 pixels upon a Nodarium reset.
> scenery snsize 99999
 *** snapshot viewport size must not be greater than minimum window dimensions (800)
Scenery snapshot is 128 pixels, will reset to 128 pixels upon a Nodarium reset.
> scenery snsize 64
Scenery snapshot is 64 pixels, will reset to 64 pixels upon a Nodarium reset.
> scenery snsize
Scenery snapshot is 64 pixels, will reset to 64 pixels upon a Nodarium reset.
> scenery snluxo 1
Scenery snapshot luxo mode is on.
> torus 2 3
Constructing torus knot (2, 3)
> movie new
> movie add
> unknot 5
> movie add
> movie save w.mov
> movie load w.mov x
loading movie w.mov
movie `x' read with 2 frames
> movie load w.mov
loading movie w.mov
movie `movie' read with 2 frames
