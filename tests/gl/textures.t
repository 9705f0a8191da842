# with windows, texture makes and binds a checkerboard (reporting its size), grabs the view window,
# refuses absurd sizes and unknown modes; showpnm needs one to three words and a readable file
graphics:
args: -stdin -nomonitor -nopanel -keepdir
> texture checker 64
Making a checkerboard texture of size 64x64 pixels.
64 64
> texture checker 64 32
Making a checkerboard texture of size 64x32 pixels.
64 32
> texture checker 0
 *** Values of 0 for width and/or 0 for height are absurd.
> texture view
800 800
> texture mode sideways
 *** unknown texture mode `sideways'
 *** choose from: environment normal eye object
> texture on
> disp
> texture off
> teximage apply
> showpnm
 *** Wrong number of arguments.
> cmask 1 0 0
> cmask
