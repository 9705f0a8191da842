# without graphics the txt command does nothing, whatever its words: no objects, no complaints; the
# octant census still prints (its txt lines do nothing)
> txt on
> txt 10 -20 hello
> txt list
> txt col red
> txt font 7
> txt pop
> unknot 8 1
> stats octant

0: 3 (37.50%)  1: 0 (0.00%)  2: 1 (12.50%)  3: 0 (0.00%)
4: 2 (25.00%)  5: 0 (0.00%)  6: 2 (25.00%)  7: 0 (0.00%)
outside radius 0.000000
