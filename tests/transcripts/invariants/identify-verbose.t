# the identification reads the determinant and the polynomial as values, whatever the verbosity, and leaves the
# verbosity as it was
> load 3.1
knot loaded from `3.1'
> verbose = 2
> id
created Lua VM `ktools'
3_1
> param verbose
verbose = 2
> load 4.1
knot loaded from `4.1'
> id
4_1
