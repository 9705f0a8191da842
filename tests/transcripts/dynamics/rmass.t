# rmass: on and off, a held bead, the listings, the component and sphere forms, the deprecated word
> rmass
bead r-masses disbled
> unknot 4 1
> rmass on
enabling bead r-masses enabled
> rmass
bead r-masses enabled
> rmass 2 0
setting rmasses of beads #2 to #2 to 0.000000
> rmass listset
rmass 2 0.000000
> go 5
> bead 2
-1.000000 0.000000 0.000000
> rmass list
1.000000
1.000000
0.000000
1.000000
> rmass listall 0
rmass 0 1.000000
rmass 1 1.000000
rmass 2 0.000000
rmass 3 1.000000
> rmass list 3
 *** no component `3'
> rmass listx
 *** unknown option `listx'
> rmass frob
 *** unknown option `frob'
> rmass jitter
r-mass jitter is off
> rmass jitter 1
r-mass jitter is on
> rmass save
not saving r-masses
> rmass save 1
saving r-masses
> rmass save 0
not saving r-masses
> rmass write
Bead masses written to file `brmasses.txt'.
> rmass 99999 0.5
setting rmasses of beads #4 to #4 to 0.500000
> rmass all 1
setting rmasses of beads #0 to #3 to 1.000000
> rmass 1 2 0.25
setting rmasses of beads #1 to #2 to 0.250000
> rmass listset
rmass 1 0.250000
rmass 2 0.250000
> rmass comp all 0.5
setting rmasses of all beads in components #0 to #0 to value 0.500000.
> rmass ends all 0
setting rmasses of end beads in components #0 to #0 to value 0.000000.
> rmass listset
rmass 0 0.500000
rmass 1 0.500000
rmass 2 0.500000
rmass 3 0.500000
> rmass insphere 2
bead rmasses inside utility sphere set to 2.000000
> rmass outsphere 3
bead rmasses outside utility sphere set to 3.000000
> rmass listset
rmass 0 2.000000
rmass 1 2.000000
rmass 2 2.000000
rmass 3 2.000000
> rmass open
setting rmasses of beads #0 to #3 to 1.000000
disabling bead r-masses disabled
> rmass
bead r-masses disbled
> mass
Deprecated form of this command, use `r-mass' or `rmass' instead.
This command sets a `reciprocal mass'.
`mass' will be supported for some time but
may eventually disappear.
bead r-masses disbled
> mass
bead r-masses disbled
> r-mass off
disabling bead r-masses disabled
> rmass
bead r-masses disbled
> new = false
> line number 3
> line 0 0 3 0 0 5
> rmass open
setting rmasses of beads #0 to #6 to 1.000000
setting rmasses of end beads in components #0 to #1 to value 0.000000.
> rmass listset
rmass 4 0.000000
rmass 6 0.000000
