# reset without graphics puts the filled-polygon options and the per-bead surface colours back, as
# a run with graphics does
> unknot 4 10
> tess offset 1 2 3
> surface colour 5 rgb:1/0/0
colour at bead #5 set to (1.00, 0.00, 0.00)
> reset
> tess offset
tess offset is 0.000000 0.000000 -22.000000
> surface colour 5
colour at bead #5 set to (-1.00, -1.00, -1.00)
