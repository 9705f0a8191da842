# the copy command's work knot: unknown options, filling, the report, pairs of edges, writing back,
# and stepping, measuring and trimming the medial axis by hand with the tracer's progress on
> copy
unknown option `'
> copy q
unknown option `q'
> iquery
> copy z
par1 is 0
nothing to shift
> unknot 6 2
> copy f
> iq
0: \d+ (re)
> copy i
: number of filaments is 1
F\d+\(0\): 6 edges, closed, vertices from 0 to 5 (re)
> copy n
edges 0 and 2
edges 0 and 3
edges 0 and 4
edges 1 and 3
edges 1 and 4
edges 1 and 5
edges 2 and 4
edges 2 and 5
edges 3 and 5
kount is 9
> copy A
> copy t
> param ncomps
ncomps = 1
> unknot 6 2
> copy f
axis init
> copy o
> copy t
> param nbeads
nbeads = 6
> HVA = 1
> copy f
 *** copy is not available in graph mode
> HVA = 0
> ijoin
> ij x y
> unknot 6 2
> copy f
axis init
> copy /
numVertices = 1, numEdges = 0
> copy /
numVertices = 2, numEdges = 1
> copy /
turning angle is 83.5 degrees
numVertices = 3, numEdges = 2
> copy ,
turning angle is 58.5 degrees
numVertices = 4, numEdges = 3
> copy ?x


0.309604
0.173205
0.103008
0.228873
> copy B
*** filament medial axis is insane with error code 3!
> copy .
axis init
