# breakup: with no arguments it prints the unrolling grid, which starts with the axes (1.5, 0, 0) and
# (0, 0.2, 0) at (-5, -5, 0); "o" and "x" set its origin and first axis and print it; one word alone is
# refused; "f" n chooses the transform silently
> breakup
xHat = (1.500, 0.000, 0.000)
yHat = (0.000, 0.200, 0.000)
origin = (-5.000, -5.000, 0.000)
> breakup o 1 2 3
xHat = (1.500, 0.000, 0.000)
yHat = (0.000, 0.200, 0.000)
origin = (1.000, 2.000, 3.000)
> breakup x 0 0 1
xHat = (0.000, 0.000, 1.000)
yHat = (0.000, 0.200, 0.000)
origin = (1.000, 2.000, 3.000)
> breakup f
 *** Command needs some parameters.
> breakup f 2
