# `load` reads a file of NEWSUD letters as `news` does, and a plain or combining load of one replaces nothing
# else; with "aftwist" on a load fixes the twist from "twdefault", without it a file's twist stays as it was read
> path NDHOME ../tests/fixtures/newsud
> load sq.news
> param nbeads
nbeads = 12
> getnews
NNNEEESSSWWW
> news sq.news
> getnews
NNNEEESSSWWW
> twist = 33
> load 3.1
knot loaded from `3.1'
> param twist
twist = 0.000000
> aftwist = 1
> twist = 33
> load 3.1
knot loaded from `3.1'
> param twist
twist = 0\.40\d+ (re)
> twist = 33
> twfix
> param twist
twist = 32\.40\d+ (re)
> twdefault = 5
> load 3.1
knot loaded from `3.1'
> param twist
twist = 4\.76\d+ (re)
