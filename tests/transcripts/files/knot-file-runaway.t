# a knot file's command lines that would run for ever (a backtracking Lua pattern, a huge repeat, a huge relaxation run)
# stop when their time is up, with one complaint, and the knot is loaded; the command lines of one load, nested loads
# included, share one budget; the user's own lines that follow have none
env: NODARIUM_OUTSIDE_SECONDS=0.5
> path NDHOME ../tests/fixtures/knot-files
> load runfind.k
 *** time is up: a knot file's own command line may run for 0.5 seconds
knot loaded from `runfind.k'
> param nbeads
nbeads = 4
> load rungsub.k
 *** time is up: a knot file's own command line may run for 0.5 seconds
knot loaded from `rungsub.k'
> load runrepeat.k
 *** time is up: a knot file's own command line may run for 0.5 seconds
knot loaded from `runrepeat.k'
> param nbeads
nbeads = 4
> load rungo.k
 *** time is up: a knot file's own command line may run for 0.5 seconds
knot loaded from `rungo.k'
> param nbeads
nbeads = 4
> load runtwice.k
 *** time is up: a knot file's own command line may run for 0.5 seconds
knot loaded from `runtwice.k'
> load runnested.k
 *** time is up: a knot file's own command line may run for 0.5 seconds
knot loaded from `runrepeat.k'
knot loaded from `rungo.k'
knot loaded from `runnested.k'
> param nbeads
nbeads = 4
> # 3 echo mine
mine
mine
mine
> lua . s = ('a'):rep(12) print(s:find('.-.-b'), s:find('a.-a'))
nil	1	2
