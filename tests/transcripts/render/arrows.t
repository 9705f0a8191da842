# the orientation arrows' shape and spacing: with no argument `arrow` prints them; slices are kept
# between 2 and 50, stacks between 1 and 20, the spacing at least 1; an unknown word changes nothing;
# reset brings the defaults back
> unknot 4 10
> arrow
b0 = 0.100000, b1 = 2.000000, h0 = 0.200000, h1 = 4.000000, o0 = -0.100000, o1 = 0.000000
slices = 12, stacks = 5, N = 30 cap = false
> arrow base 0.5 1
> arrow height 1.5 3
> arrow offset 0.25 -1
> arrow cap 1
> arrow
b0 = 0.500000, b1 = 1.000000, h0 = 1.500000, h1 = 3.000000, o0 = 0.250000, o1 = -1.000000
slices = 12, stacks = 5, N = 30 cap = true
> arrow slices 1
> arrow stacks 40
> arrow N 0
> arrow
b0 = 0.500000, b1 = 1.000000, h0 = 1.500000, h1 = 3.000000, o0 = 0.250000, o1 = -1.000000
slices = 2, stacks = 20, N = 1 cap = true
> arrow slices 80
> arrow stacks 0
> arrow N 7
> arrow frob 3
> arrow
b0 = 0.500000, b1 = 1.000000, h0 = 1.500000, h1 = 3.000000, o0 = 0.250000, o1 = -1.000000
slices = 50, stacks = 1, N = 7 cap = true
> arrow init
> arrow
b0 = 0.100000, b1 = 2.000000, h0 = 0.200000, h1 = 4.000000, o0 = -0.100000, o1 = 0.000000
slices = 12, stacks = 5, N = 30 cap = false
> arrow sl 5
> arrow N 4
> reset
> arrow
b0 = 0.100000, b1 = 2.000000, h0 = 0.200000, h1 = 4.000000, o0 = -0.100000, o1 = 0.000000
slices = 12, stacks = 5, N = 30 cap = false
