# stlout: its settings words, the refusals that write nothing (no knot, other drawing modes, open
# components, a scale that is not positive) and the export's report in each flavour; the writer
# style's name is the program's own, never a user's drawing style; a hidden component leaves the facet
# count short, which is reported
> stlout
 *** nothing to output
> unknot 40
> draw StL
 *** Unknown drawing function.
> stlout flavour binary
StL flavour set to binary.
> stlout k
Vertex_StL = 1.000000 * [Vertex_ND - (-9.650000, -9.650000, -1.400000)], using margin of 0.500000 ND units.
Fixing the twist (set `smart = false' if you don't want this).
Model extent: 0.528214 < x < 18.771786, 0.528214 < y < 18.771786, 0.500000 < z < 2.300000.
Vertices ordered CCW as seen from outside. Binary StL data (2880 facets) written to file `k.stl'.
> stlout ordering c
Vertex ordering set to CW as seen from outside.
> stlout ordering ccw
Vertex ordering set to CCW as seen from outside.
> stlout ordering left
 *** Unknown option, choose from CW or CCW.
> stlout flavor COL
StL flavour set to colour.
> stlout flavour bin
StL flavour set to binary.
> stlout flavour rainbow
 *** unknown option, choose from ascii, binary, or colour
> stlout k 0
 *** Scale must be positive.
> stlout k -2
 *** Scale must be positive.
> mode c
> stlout k
 *** only works for smooth tubes drawing mode
> mode s
> mode +b
> stlout k
 *** only works for smooth tubes drawing mode
> mode s
> open all
> stlout k
 *** open ended components not supported yet
> close all
> smart = false
> stlout flavour a
StL flavour set to ASCII.
> stlout K.STL 2 0
Vertex_StL = 2.000000 * [Vertex_ND - (-9.150000, -9.150000, -0.900000)], using margin of 0.000000 ND units.
Model extent: 0.056428 < x < 36.543572, 0.056428 < y < 36.543572, 0.000000 < z < 3.600000.
Vertices ordered CCW as seen from outside. ASCII StL data (2880 facets) written to file `K.STL'.
Non-positive vertex coordinates, you should increase the value of the margin.
> torus 2 4
Constructing 2-component torus link (2, 4)
> hide 1
> stlout flavour binary
StL flavour set to binary.
> stlout h
Vertex_StL = 2.000000 * [Vertex_ND - (-11.900000, -11.900000, -3.650000)], using margin of 0.000000 ND units.
 *** Warning: error in number of facets (expected 5760, output 2880).
Model extent: 0.156643 < x < 47.448952, 10.093798 < y < 37.519509, 0.075664 < z < 14.523223.
Vertices ordered CCW as seen from outside. Binary StL data (2880 facets) written to file `h.stl'.
