# a plain tube style chosen over the spun surface ends the 4-D style, since the view then draws the tubes:
# the mesh writers take the knot again, by the letters and by the number; beads beside the 4-D knot keep it
> torus 2 3
Constructing torus knot (2, 3)
> spin
 *** Spin plane not positioned! 
         Results are unpredictable.
Current 4D --> 3D projection mode is perspective.
> stlout a
 *** only works for smooth tubes drawing mode
> mode +b
> stlout a
 *** only works for smooth tubes drawing mode
> mode h
> mode +s
> mode
mode s
> stlout a
Vertex_StL = .* (re)
Fixing the twist (set `smart = false' if you don't want this).
Model extent: .* (re)
Vertices ordered CCW as seen from outside. ASCII StL data \(5760 facets\) written to file `a.stl'. (re)
> mode h
> mode 2049
> stlout b
Vertex_StL = .* (re)
Fixing the twist (set `smart = false' if you don't want this).
Model extent: .* (re)
Vertices ordered CCW as seen from outside. ASCII StL data \(5760 facets\) written to file `b.stl'. (re)
