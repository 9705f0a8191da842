# the map command with its window: bad dimensions refused, the view settings, closing twice refused the
# second time
graphics:
args: -stdin -nomonitor
> unknot 40
> map open
> map open 2
 *** not good values for window dimensions
> map angle 30
map angle is 30.000000
> map scale 2
map scale is 2.000000
> map untran
> map angle
map angle is 0.000000
> map scale
map scale is 1.000000
> map close
> map close
 *** not opened
