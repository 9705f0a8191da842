# a failed load (cut short, a bad tag, no such file) leaves the knot, its name and its metadata as they were; unknown sections are stepped over; a file's own command line may not save
> path NDHOME ../tests/fixtures/knot-files
> unknot 6 1
> name six
> meta kept yes
> load cut.k
 *** end of data before end of file
 *** aborting load
> param nbeads
nbeads = 6
> param ncomps
ncomps = 1
> name
six
> meta
kept: yes
> load dot.k
 *** found non-alphanumeric character in section name!
 *** aborting load
> param nbeads
nbeads = 6
> load abcd.k
knot loaded from `abcd.k'
> param nbeads
nbeads = 4
> load nosuch
 *** can't open file `nosuch'
> param nbeads
nbeads = 4
> load commsave.k
 *** save refused: a knot file's own command line may not write files
knot loaded from `commsave.k'
> ca x.k
 *** can't open file `x.k'
