# animate with windows: the sweep's refusals, a ten-step sweep ending at its stop value, Tmax, and
# the keyframes' refusals, a tween between two stored views, tincr's forms and the per-frame command
graphics:
args: -stdin -nopanel -nomonitor
> anim vscale 0.5 2 1
 *** Number of steps should be greater than 1.
> anim vscale 0.5 2 10
> param vscale
vscale = 2.000000
> anim vscale 0.5 2 0.0
 *** Number of seconds should be positive.
> anim vscale 0.5 2 100.0
 *** Maximum time for animation exceeded (use `anim Tmax <<max time>>' to increase).
> anim vscale 1 -100 5 log
start and stop should be same sign for log.
> anim vscale -1 -100 5 log
> param vscale
vscale = -100.000000
> anim vscale 0.5 2 5 frob
 *** Unknown option, choose from: log linear
> anim vscale 1 2
 *** Too few parameters.
> anim vscale 1 2 x
 *** Bad data type for parameter.
> anim Tmax 120
Current Tmax is 120.0 seconds.
> anim vscale 1 2 0.3
> anim tween 0 1 0
 *** no key frames set
> anim keyframe 200
 *** value outside permitted range
> vscale = 1
> anim keyframe 0
space for up to 108 key frames allocated
> anim tween 0 1 0
 *** key frame #1 not set
> vscale = 3
> anim keyframe 1
> anim tween 0 1 0.2
> param vscale
vscale = [12]\.\d+ (re)
> anim tween 1 0 0
> param vscale
vscale = 3.000000
> anim tween 0 1 0
> param vscale
vscale = 1.000000
> anim tincr 1/25
tincr set to 0.040 seconds
> anim tincr 0
 *** bad value for tincr
> anim tincr 1/0
 *** bad fraction: 1/0
 *** bad value for tincr
> anim command
no animation command set
> anim command echo hi
will execute `echo hi' each animation frame
> anim tween 0 1 0
hi
