# Turning senses and angle units of the about command
> rotsense
rotation senses set to R R R
> rotsense z L
rotation senses set to R R L
> rotsense
rotation senses set to R R L
> rotsense q L
 *** unknown option
rotation senses set to R R L
> rotsense reset
rotation senses set to R R L
rotation senses set to R R L
rotation senses set to R R R
> about inunits
angle units are 1.000000 degrees / 0.002778 turns / 0.066667 hours / 0.017453 radians
> about inunits 1t
angle units are 360.000000 degrees / 1.000000 turns / 24.000000 hours / 6.283185 radians
> about inunits 1x
 *** unknown unit `x', use one of :d r h t
angle units are 360.000000 degrees / 1.000000 turns / 24.000000 hours / 6.283185 radians
> about inunits 90
angle units are 90.000000 degrees / 0.250000 turns / 6.000000 hours / 1.570796 radians
> about z
 *** needs more arguments
> unknot 4 1
> about q 90
 *** unknown axis of rotation
