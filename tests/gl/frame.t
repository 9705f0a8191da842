# with the view window: dfunc refuses a symmetry order outside 1..108 and unknown options; clrfun
# lists what each frame clears and refuses an unknown letter, keeping the mask; fog prints its
# defaults (the background as its colour), takes "ex" for exp and refuses an unknown mode; disp
# refuses a frame-rate limit that is not positive and draws forced frames (of no knot: the lit knot is
# drawn by knot_frame_test.cpp with the interpreting rasteriser, which the sanitizers do not stall)
graphics:
args: -stdin -nopanel -nomonitor
> dfunc symmetry 0
 *** bad value (0) for parameter
> dfunc symmetry 109
 *** bad value (109) for parameter
> dfunc symmetry 3 2
> dfunc frob
 *** unknown option `frob'
> dfunc n
> clrfun
Clearing these buffers: colour buffer  depth buffer
> clrfun f
> clrfun
Clearing these buffers: colour buffer  
> clrfun zx
 *** Unknown option.
> clrfun
Clearing these buffers: colour buffer  
> clrfun zf
> fog
density = 0.200000, start = 7.000000, end = 10.000000
colour = (0.266667, 0.266667, 0.266667, 0.000000), mode = linear
fog is currently disabled
> fog mode ex
> fog mode blah
 *** unknown option `blah', choose from (linear, exp, exp2)
> fog on
> fog range 3 12
> fog
density = 0.200000, start = 3.000000, end = 12.000000
colour = (0.266667, 0.266667, 0.266667, 0.000000), mode = exp
fog is currently enabled
> fog off
> disp limit 0
 *** frame-rate limit must be a positive number of frames per second
> disp
> disp force
