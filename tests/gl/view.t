# with the view window (800 x 800, fov 60, near 1, far 28, eye at 8) points map to pixels and back;
# the view turns about knot and screen axes and along a direction; orthographic and perspective
# projections and the camera commands change the mapping; blending, lights and GL options answer
graphics:
args: -stdin -nopanel -nomonitor
> vpproject 0 0 0
400.000000 400.000000 0.907407
> vpunproject 400 400 0.907407
-?0.0000\d\d -?0.0000\d\d -?0.0000\d\d (re)
> rotate x 90
> rotate euler
-?0.00000\d -?0.00000\d 90.00000\d (re)
> rotate home
> rotate z 30
> vpproject 1 0 0
426.250000 415.155444 0.907407
> rotate 30 0 0
> vpproject 1 0 0
426.250000 415.155444 0.907407
> rotate home
> rotate x 1/4
> vpproject 0 1 0
400.000000 400.000000 0.901477
> rotate home
> rotate i 90
> vpproject 0 1 0
400.000000 400.000000 0.901477
> rotate home
> rotate dir 0 0 1
rotating view to direction (0.000000, 0.000000, 1.000000) with y-axis up
> viewmatrix 
% 1.000000 0.000000 0.000000
% 0.000000 1.000000 0.000000
% 0.000000 0.000000 1.000000
viewmatrix 1.000000 0.000000 0.000000 0.000000 1.000000 0.000000

> rotate dir 0 1 0
rotating view to direction (0.000000, 1.000000, 0.000000) with y-axis up
> viewmatrix
% 1.000000 0.000000 0.000000
% 0.000000 0.000000 -1.000000
% 0.000000 1.000000 0.000000
viewmatrix 1.000000 0.000000 0.000000 0.000000 0.000000 -1.000000

> rotate dir 0 0 0 x
 *** null vector specified for view direction!
> rotate dir 1 0 0 q
 *** unknown axis `q', use one of `x', `y' or 'z'
> rotate home
> rotate incr 90 0 0 1 2
> rotate euler
45.00000\d -?0.00000\d -?0.00000\d (re)
> rotate home
> ortho 3
> vpproject 1 0 0
446.66666\d 400.000000 0.681818 (re)
> ortho
> vpproject 1 0 0
435.000000 400.000000 0.681818
> perspective
> vpproject 0 0 0
400.000000 400.000000 0.907407
> perspective - - 50
> vpproject 0 0 0
400.000000 400.000000 0.892857
> perspective 60 1 28
> lookat 0 0 5 0 0 0 0 0 1
 *** up vector can't be parallel to viewing direction
> eye at 0 0 5 lookat 0 0 5
 *** up vector can't be parallel to viewing direction
> eye up w
 *** unknown option `w', should be one of: x y z X Y Z (use upper case for negative axis)
> eye at 1 2
 *** too few arguments
> eye frobnicate
 *** unknown keyword `frobnicate'
> eye from 1 0 0 distance 10
> vpproject 0 0 0
400.000000 400.000000 0.933333
> vpproject 0 0 1
375.751289 400.000000 0.933333
> lookat 0 0 8 0 0 0 0 1 0
> vpproject 0 0 0
400.000000 400.000000 0.907407
> fly 0
 *** Nothing installed as warping link.
> fly follow
Flying following component #0
> fly -1
 *** trip time must be greater than 0
> blend one dc
 *** illegal blending function
> blend s one
 *** unknown blending functions
> blend sa
 *** needs two parameters
> verbose = 2
> blend dc one
blending functions set to 774, 1
> blend dc one
> blend off
> verbose = 1
> blink k1 k2
> blink ?
blinking: `load k1' `load k2' at interval 0.50 seconds
> blink k1 '2
 *** improper usage of this command
> blink number 5
 *** absurd value of 5 requested for the number of blinkers
maximum number of blinkers is 10
> blink 0
 *** hilarious but invalid value of 0.000000 requested for blinking interval
> blink k1 k2 '2
> blink ?
blinking: `load k1' `load k2' at interval 2.00 seconds
> blink k1 k2 k3 k4 k5 k6 k7 k8 k9 k10 k11
 *** you're blinking quite enough things already, ignoring you...
     (consider using `blink number MAX', replacing MAX with the number of things you want to blink)
> blink ?
blinking: `load k1' `load k2' at interval 2.00 seconds
> blink frob
 *** improper usage of this command
> blink off
> blink init
> blink ?
blinking: NOTHING at interval 0.50 seconds
> blink on
 *** not enough blinkers to blink!
> rotate yz
> ortho
> light off all
> reset
> vpproject 0 0 0
400.000000 400.000000 0.907407
> viewmatrix
% 1.000000 0.000000 0.000000
% 0.000000 1.000000 0.000000
% 0.000000 0.000000 1.000000
viewmatrix 1.000000 0.000000 0.000000 0.000000 1.000000 0.000000

> light info
light off all
light define 0 % currently on
light ambient 0.00 0.00 0.00 1.00  % R G B A
light colour 1.00 1.00 1.00 1.00  % R G B A
light specular 1.00 1.00 1.00 1.00  % R G B A
light position 0.00 0.00 1.00 0.00  % x y z w
light on 0
> rotate inunits 15
angle units are 15.000000 degrees / 0.041667 turns / 1.000000 hours / 0.261799 radians
> rotate x 2
> rotate euler
-?0.00000\d -?0.00000\d 30.00000\d (re)
> rotate dir 1 0 0
rotating view to direction (1.000000, 0.000000, 0.000000) with y-axis up
> viewmatrix
% -?0.000000 -?0.000000 -1.000000 (re)
% -?0.000000 1.000000 -?0.000000 (re)
% 1.000000 -?0.000000 -?0.000000 (re)
viewmatrix .* (re)

> rotate inunits 1d
angle units are 1.000000 degrees / 0.002778 turns / 0.066667 hours / 0.017453 radians
