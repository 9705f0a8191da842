# the first `star` reads the catalogue and sums it up on standard output; a number lists the stars
# brighter than it whose type begins with a capital; no argument is the usage
home: tests/fixtures/stars-home
> star 5
Read 3 stars (J2000 coordinates)

    HR    RA(deg)   Dec(deg)   Vmag  Sp
  7001  279.23471  +38.78369   0.03  A0 A
  2491  101.28708  -16.71610  -1.46  A1 A
  5340  213.91540  +19.18251  -0.05  gK g

Brightest: HR 2491  V=-1.46
7001 4.873565 0.676903 0.03 A0
2491 1.767793 -0.291751 -1.46 A1
> star 0
2491 1.767793 -0.291751 -1.46 A1
> star
usage:
> star x
