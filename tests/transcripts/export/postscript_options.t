# psoption: page sizes from the resource table by name (case ignored) or as two dimensions, the
# square box, the bounding-box modes, the coordinate format (one floating conversion, under nine
# characters), the name toggle, the patch name, the phantom extent from the knot, the decorations'
# settings taken silently, the listing, and reset bringing the defaults back
> psop pagesize a4
PostScript pagesize set to `A4' (210mm X 297mm, 595.3 X 841.9 PostScript points).
> psop pagesize
PostScript pagesize A4 595.3 x 841.9 PostScript points, square bbox set to 36 159 559 683.
> psop pagesize 8.5in 11in
> psop pagesize
PostScript pagesize custom 612.0 x 792.0 PostScript points, square bbox set to 36 126 576 666.
> psop pagesize 10xy 20
 *** Unrecognized unit, choose from (mm in cm ft).
 *** neither width nor height may be zero
> psop pagesize
PostScript pagesize custom 612.0 x 792.0 PostScript points, square bbox set to 36 126 576 666.
> psop pagesize tabloid
 *** unknown option `tabloid', choose from (letter legal A3 A4 A5 B5).
> psop pagesize 1 2 3
 *** wrong number of parameters
> psop bbox tight
 *** unrecognized option `tight', use one of: square fullpage smallest
> psop b f
> psop
 bbox: fullpage  (options: square, fullpage, smallest)
 extension: .eps
 arrows: << none >>
 xxx: c fc bd
 font: /Helvetica
 format: %.2f %.2f  phantom: << none >>
 texture: psout.pgm
> psop bbox sm
> psop format "%.3f"
> psop format "%.3f1234567"
 *** String too long.
> psop format "%d"
 *** bad format `%d': use one f, e, E, g or G conversion
> psop format "%.1e%%"
> psop
 bbox: smallest  (options: square, fullpage, smallest)
 extension: .eps
 arrows: << none >>
 xxx: c fc bd
 font: /Helvetica
 format: %.1e%% %.1e%%  phantom: << none >>
 texture: psout.pgm
> psop name
yes
> psop name
no
> psop patchname
PostScript patchname set to `Patch'
> psop patchname Tile
PostScript patchname set to `Tile'
> psop arrows up
> psop clip circle 3
> psop frame knot
 *** unknown option `knot', use one of: circle path plpath sphere colour linewidth
> psop fancy fill 1 0 0
fill colour set to (1.000000, 0.000000, 0.000000)
  *** Note: this psoption is experimental, usage may change without notice
> psop tholders on
tholder output is on
> psop specials none
> psop scenery x
> psop e
 *** unknown option `', use one of: circle path plpath sphere colour linewidth
> psop zork
 *** unknown option `zork', use one of:
     phantom bbox pagesize name clip frame fancy format
     font extension arrows patchname texture tholders
> unknot 40
> psop phantom 1
phantom knot enabled with extent: -9.250000 -9.250000 9.250000 9.250000
> psop phantom 1 2
phantom knot enabled with extent: -9.250000 -10.250000 9.250000 10.250000
> psop phantom -1 -2 3 4
phantom knot enabled with extent: -1.000000 -2.000000 3.000000 4.000000
> psop phantom
phantom knot enabled with extent: -8.250000 -8.250000 8.250000 8.250000
> psop phantom none
phantom knot disabled
> psop ext .ps
> psop texture tex.pgm
> psop xxx a b
> psop font /Times-Roman
> psop
 bbox: smallest  (options: square, fullpage, smallest)
 extension: .ps
 arrows: up
 xxx: a
 font: /Times-Roman
 format: %.1e%% %.1e%%  phantom: << none >>
 texture: tex.pgm
> reset
> psop
 bbox: square  (options: square, fullpage, smallest)
 extension: .eps
 arrows: << none >>
 xxx: c fc bd
 font: /Helvetica
 format: %.2f %.2f  phantom: << none >>
 texture: psout.pgm
> psop pagesize
PostScript pagesize letter 612.0 x 792.0 PostScript points, square bbox set to 36 126 576 666.
