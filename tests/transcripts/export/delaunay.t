# delaunay: the Voronoi example's vertices and its edges (two finite, five rays ending on the box from
# (-1.3, -1.3) to (2.8, 2.8)), the modes by number and name, line widths, edge limits and colours, and
# the refusals; works without graphics
> delaunay
> delaunay voronoi
Voronoi vertices (3):
  (0.5, 0.24375)
  (1, 0.55625)
  (1, 0.971429)

Voronoi edges (7):
  (0.5, 0.24375)  ->  (0.5, -1.3)
  (0.5, 0.24375)  ->  (-1.3, 1.36875)
  (0.5, 0.24375)  ->  (1, 0.55625)
  (1, 0.55625)  ->  (2.8, -0.56875)
  (1, 0.55625)  ->  (1, 0.971429)
  (1, 0.971429)  ->  (-1.3, 2.61429)
  (1, 0.971429)  ->  (2.8, 2.25714)
> delaunay mode
delaunay / voronoi mode set to `d'
> delaunay mode vd
delaunay / voronoi mode set to `dv'
> dela mode 2
delaunay / voronoi mode set to `v'
> delaunay mode 0
 *** bad value `0'
> delaunay mode x
 *** unrecognized option `x'
> delaunay mode
delaunay / voronoi mode set to `v'
> delaunay lw 3 v
> delaunay lw
delaunay lw = 1.0, voronoi lw = 3.0
> delaunay lw 2
> voro lw 4 d
> delaunay lw 5 v x
delaunay lw = 4.0, voronoi lw = 2.0
> delaunay lw x
 *** bad value `x', expecting a number
> delaunay vedge 0.5
0.000000 < voronoi edge length < 0.500000
> delaunay vedge 0.1 2
0.100000 < voronoi edge length < 2.000000
> delaunay vedge
0.100000 < voronoi edge length < 2.000000
> delaunay colour
usage:
> delaunay colour red x
 *** unknown option `x'
> delaunay Voronoi
 *** unknown option `Voronoi'
> line
> delaunay objout
 *** operation failed for reasons unknown (but time will tell)
> torus 2 3
Constructing torus knot (2, 3)
> delaunay objout
mult is -1.000000
number of triangles is 129
exported to `del.obj'
> delaunay objout mesh.OBJ
mult is -1.000000
number of triangles is 129
exported to `mesh.OBJ'
