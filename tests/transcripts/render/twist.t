# twist fixing: an absurd ncur is clamped with its two notices; one closed component keeps its twist
# in the global and leaves individual twists off; two closed components turn them on; the polygon
# DXF writers registered with it write the link; Fun's quiet word leaves the link alone and the animation
# answers, under every name
> ncurve = 100
> torus 2 3
Constructing torus knot (2, 3)
> twfix
 *** Absurdly large value (100) of ncur found, setting ncur to 60.
use the command `3dop maxncur 100' to increase the maximum
> param ncurve
ncurve = 60
> param itw
itw = false
> torus 2 4
Constructing 2-component torus link (2, 4)
> twfix
> param itw
itw = true
> Fun quiet
> pfdxf knot
Fixing the twist (set `smart = false' if you don't want this).
Number of faces is 57600.
(- \d+% \t)+- (re)
Data written to file `knot.dxf'.
> pgdxf knot broken
Fixing the twist (set `smart = false' if you don't want this).
Drawing as a broken surface.
*** NOTE: This outputs DXF polylines. Use `pfdxf' if you want 3DFACEes.
Number of polylines is 57600.
(- \d+% \t)+- (re)
Data written to file `knot.dxf'.
> animate key 1
space for up to 108 key frames allocated
> anim
