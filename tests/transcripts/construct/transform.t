# the centre of a constructed line, and the turning senses that `about` uses
> line
> cofm
0.000000 0.000000 7.000000
> rotsense z L
rotation senses set to R R L
> rotsense
rotation senses set to R R L
