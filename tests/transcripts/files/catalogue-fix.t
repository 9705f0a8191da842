# catalogue fixing: toggling the operations, the line it runs for the entry, and what it refuses
> cat fix x
operations = 1
nothing to do
> cat fix w
nothing to do
> cat fix n 17
operations = 0
knot number 17;fitto 11
  17: knot loaded from `8.2'
> cat fix x
operations = 1
knot number 17;refl x;fitto 11
  17: knot loaded from `8.2'
> cat fix x
operations = 0
knot number 17;fitto 11
  17: knot loaded from `8.2'
> cat fix q
 *** unknown option `q'
> cat fox n 3
 *** unknown option `fox'
> cat fix w
 *** couldn't open file for write
