# a home without the knot table: each kind of random entry names the first and last file it looked for, and the
# current knot stays
home: tests/fixtures/bare-home
> unknot 4 1
> knot
 *** no file of table entries 1 to 383 (`0.1' to `9.4.1') found
> knot -1
 *** no file of table entries 251 to 383 (`0.2.1' to `9.4.1') found
> knot 1
 *** no file of table entries 2 to 250 (`3.1' to `10.165') found
> knot 4
 *** no file of table entries 379 to 383 (`0.4.1' to `9.4.1') found
> param nbeads
nbeads = 4
