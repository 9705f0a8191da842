# in secure mode the relaxation's file writers refuse (a knot file's own command line runs so)
args: -securely
> unknot 4 1
> snaff t 3 5
 *** `snaff' writes files and is not allowed in secure mode
> param iteration
iteration = 0
> rmass write
 *** `rmass write' writes files and is not allowed in secure mode
> rmass on
enabling bead r-masses enabled
> rmass
bead r-masses enabled
