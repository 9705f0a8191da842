# map without a window: open still measures, so both files are written; the ramp, clipping, measure,
# limit and view options with their values and their refusals, and the window's own errors
> map csvout
 *** nothing to output!
> unknot 80
> map open
> map csvout
edge proximity map written to file `proxmap.csv'
> map imgout
Proximity map image of size 80 by 80 written to file `proxmap.ppm'
> map csvout edges
edge proximity map written to file `edges.csv'
> map heat 7
 *** shocking value of 7 for heatmap
> map heat
current heatmap is 0
> map cmode 3
current heatmap is 3
> map cl 5
clipping distance is 5.00
> map cldistance 0
 *** unfortunate value of 0.000000 for clamping distance, ignoring...
clipping distance is 5.00
> map distance 7
 *** keyword `distance' is deprecated, but I'll allow it this time.  Use `cldist' instead
clipping distance is 7.00
> map clip
 *** unknown option `clip'
> map
 *** unknown option `'
> map mode
map mode is `edges'
> map mode vertices
map mode is `beads'
> map mode 4
map mode is `lattice'
> map mode 3
 *** unknown option 3, use one of: edges/cylinders beads/vertices lattice
map mode is `lattice'
> map mode angle
map mode is `angle'
> map csvout angles.csv
 proximity map written to file `angles.csv'
> map mode cylinders
map mode is `edges'
> map nbeads 50
Bead limit set to 50
> map open
 *** map: too many beads!
only allowing 50 but you have 80, use `map nbeads NEWMAX' to increase limit
> map open
> map nbeads 1500
Bead limit set to 1500
> map ontop 3
proximity map on top of other windows: yes
> map ontop
proximity map on top of other windows: yes
> map ontop 0
proximity map on top of other windows: no
> map angle 30
map angle is 30.000000
> map scale
map scale is 1.000000
> map untran
> map angle
map angle is 0.000000
> map close
 *** not opened
