# qmap: the bns brushes of a 60-bead ring (60 prisms and 60 dodecahedra), an unknown mode that leaves
# header and end only, span refused without an even number of components, the wall lists; qmop's
# textures, the up direction normalised, the slab aspect and unknown options
> unknot 60
> qmap bns
QMAP output (120 brushes, 3 entities) written to file `knot.map'.
> qmap x
Unknown output option, choose from: (bns slabs span).
QMAP output (0 brushes, 3 entities) written to file `knot.map'.
> qmap sp
 *** Must have even number (>=2) of components.
QMAP output (0 brushes, 3 entities) written to file `knot.map'.
> qmap s slabs.MAP
QMAP output (60 brushes, 3 entities) written to file `slabs.MAP'.
> qmap 414c walls
QMAP output (60 brushes, 0 entities) written to file `walls.map'.
> qmap
 *** needs more parameters
> qmop up 0 0 2
0.000000 0.000000 1.000000
> qmop wall
wall CRETE3_WALL01
> qmop w ABCDEFGHIJABCDEFGHIJABCDEFGHIJK
 *** Texture name too long.
> qmop w ABCDEFGHIJABCDEFGHIJABCDEFGHIJ
> qmop w
wall ABCDEFGHIJABCDEFGHIJABCDEFGHIJ
> qmop reset
> qmop w
wall CRETE3_WALL01
> qmop slaspect 0.25
slab aspect is 0.250000
> qmop slaspect
slab aspect is 0.250000
> qmop zz
 *** unknown option `zz'
