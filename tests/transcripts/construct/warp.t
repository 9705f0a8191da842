# warps: the cylinder wrap, the annulus maps, the warping link and its frames, and their refusals
> line from 0 0 0 to 9 0 0 beads 10
beads from 10 to 10
> warp x
> bead 0
0.000000 0.000000 1.591549
> bead 5
0.000000 0.000000 -1.591549
> line from 0 0 0 to 9 0 0 beads 10
beads from 10 to 10
> warp x 11
> bead 5
3.183099 0.000000 0.000000
> warp wobble
 *** unknown warping option `wobble'
> warp rec2ann 1 2
 *** bad use of this command
> warp ann2ann 1 2
 *** Needs more arguments.
> warp ann2ann 1 1 3
 *** Bad values for arguments.
> warp along
 *** nothing installed as warping link
> warp install
 *** Can't use that thing as warping link.
> unknot 40 2
> new = false
> unknot 40 3
> new = true
> verbose = 2
> warp install
warp path length is 15.69, (bytes = 1920)
> warp along
using conformal warping
> warp b
> warp along
using bbconformal warping
> warp bo
> warp along
using boundary warping
> warp conformal
> verbose = 1
> unknot 20 1
> warp ann2ann 0.5 2 3
> bead 0
3.500000 0.000000 0.000000
> warp sannulus 1
> bead 0
3.500000 0.000000 0.000000
> unknot 10 1
> warp xlorenz
> bead 0
-2.750000 0.000000 0.000000
