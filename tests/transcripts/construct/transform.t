# the centre of a constructed line, and the turning senses that `about` uses
> unknot 4 1
> about z 90
> bead 0
0.000000 1.000000 0.000000
> line
> cofm
0.000000 0.000000 7.000000
> rotsense z L
rotation senses set to R R L
> rotsense
rotation senses set to R R L
> unknot 4 1
> about z 90
> bead 0
0.000000 -1.000000 0.000000
