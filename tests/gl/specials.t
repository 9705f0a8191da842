# with the view window: the clip plane's forms, its normalised normal and its refusal; the value plot's
# ring sizes (a size outside 40 .. 10000 falls back to the window's width less the origin) and its
# replies; the view-window strings' bounds, a button command too long to keep, and the point and line
# keys of 3dop with their refusals
graphics:
args: -stdin -nopanel -nomonitor
> clipplane normal 0 0 2
> clipplane
clipplane point 0.000000 0.000000 0.000000
clipplane normal  0.000000 0.000000 1.000000
> clipplane point 1 2 3
> clipplane flip
> clipplane
clipplane point 1.000000 2.000000 3.000000
clipplane normal  -0.000000 -0.000000 -1.000000
> clipplane reset
> clipplane o
> clipplane of
> clipplane frob
 *** unknown option `frob'
> plot numvalues 20000
using `plot numvalues 770'
plotting 770 values
> plot numvalues 39
using `plot numvalues 770'
plotting 770 values
> plot numvalues 40
plotting 40 values
> plot numvalues
plotting 40 values
> plot origin 10 20
plot origin is set to (10.000000, 20.000000)
> plot scale 2
plot scale is set to 2.000000
> plot zz
 *** unknown option `zz'
> plot origin
plot origin is set to (10.000000, 20.000000)
> plot numvalues 20000
using `plot numvalues 785'
plotting 785 values
> string 30
 *** Parameter out of bounds.
> string 3
> string 3 0 0 0 4 hi there
> nstring 10 10 Run 20
 *** Parameter out of bounds.
> nstring 10 10 Run 5 cmd
> nstring 10 10 Run 5 abcdefghijabcdefghijabcdefghijabcdefghij
 *** command too long
> nstring blank _
> 3dop point size 0
 *** point size must be positive, not something like 0.000000
> 3dop point size 2
point size set to 2.000000
> 3dop point sm 1
point antialiasing enabled
> 3dop point frob
 *** unrecognized options `frob'
> 3dop line width -1
 *** line width must be positive, not something like -1.000000
> 3dop line width 2
line width set to 2.000000
> 3dop line smooth 0
line antialiasing disabled
> 3dop line sm 1
 *** unrecognized options `sm'
> 3dop bgimage pic 0
bgimage_scale set to 54.000000
 *** can't open file `pic.ppm'
