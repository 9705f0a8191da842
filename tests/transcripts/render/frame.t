# the frame's commands without graphics: the background listed three ways, non-proportional scaling
# printed and set (one number keeps the other two factors), the parameter snapshot (restoring before
# any snapshot complains and changes nothing), and the arrow and filled-polygon commands, which answer
# without graphics
> background
0.266667 0.266667 0.266667
rgb:0.267/0.267/0.267
rgbi:68/68/68
> nonprop
Current non-proportional scaling: (1.000, 1.000, 1.000).
> nonprop 2
> nonprop
Current non-proportional scaling: (2.000, 1.000, 1.000).
> nonprop 1 0.5 3
> nonprop
Current non-proportional scaling: (1.000, 0.500, 3.000).
> parrestore
 *** nothing saved yet: use `parsave' first
> param nseg
nsegments = 12
> parsave
> nseg = 7
> param nseg
nsegments = 7
> parr
> param nseg
nsegments = 12
> arrow
b0 = 0.100000, b1 = 2.000000, h0 = 0.200000, h1 = 4.000000, o0 = -0.100000, o1 = 0.000000
slices = 12, stacks = 5, N = 30 cap = false
> tess
 *** unknown option `'
