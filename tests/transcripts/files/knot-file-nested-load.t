# a load whose knot file's command line loads another file names its own file last, whether the nested load failed
# or succeeded, and stays the last file loaded (`load *' reads it again)
> path NDHOME ../tests/fixtures/knot-files
> load loadmissing.k
 *** can't open file `nonexistent.k'
knot loaded from `loadmissing.k'
> param nbeads
nbeads = 4
> load *
 *** can't open file `nonexistent.k'
knot loaded from `loadmissing.k'
> load loadother.k
knot loaded from `sq.txt'
knot loaded from `loadother.k'
> load *l
knot loaded from `sq.txt'
knot loaded from `loadother.k'
