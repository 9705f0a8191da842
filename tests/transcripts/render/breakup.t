# breakup: with no arguments it prints the unrolling grid; "o" and "x" set its origin and first axis
# and print it; one word alone is refused; "f" n chooses the transform silently
> breakup
xHat = (1.000, 0.000, 0.000)
yHat = (0.000, 1.000, 0.000)
origin = (0.000, 0.000, 0.000)
> breakup o 1 2 3
xHat = (1.000, 0.000, 0.000)
yHat = (0.000, 1.000, 0.000)
origin = (1.000, 2.000, 3.000)
> breakup x 0 0 1
xHat = (0.000, 0.000, 1.000)
yHat = (0.000, 1.000, 0.000)
origin = (1.000, 2.000, 3.000)
> breakup f
 *** Command needs some parameters.
> breakup f 2
