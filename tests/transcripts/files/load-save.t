# loading and saving a square in the native, CUBE, text, VECT and NEWSUD forms, and the usage and error forms
> path NDHOME ../tests/fixtures/knot-files
> load
Usage:
  load KNOT_FILE
  load combine KNOT_FILE
  load sum KNOT_FILE
  where KNOT_FILE is one of several formats (binary, text, NEWSUD)
> load sq.txt
knot loaded from `sq.txt'
> save sq.k
knot saved to `sq.k'
> ca sq.k
non-ascii character 128 found at position 49
non-ascii character 128 found at position 61
non-ascii character 128 found at position 65
non-ascii character 128 found at position 77
4 of 92 found
> load sq.k
knot loaded from `sq.k'
> save again.k
knot saved to `again.k'
> ca again.k
non-ascii character 128 found at position 49
non-ascii character 128 found at position 61
non-ascii character 128 found at position 65
non-ascii character 128 found at position 77
4 of 92 found
> save sq.cube cube
knot saved to `sq.cube'
> ca sq.cube
non-ascii character 129 found at position 52
non-ascii character 246 found at position 53
2 of 62 found
> load sq.cube
knot loaded from `sq.cube'
> param nbeads
nbeads = 4
> save out.txt
knot saved to `out.txt' as plain text
> ca out.txt
0 of 24 found
> save sq.vect
knot saved to `sq.vect' as plain text
> load sq.vect
knot loaded from `sq.vect'
> save sq.news
knot saved to `sq.news' as NEWSUD
> ca sq.news
0 of 5 found
> getnews
ENWS
> load nosuch
 *** can't open file `nosuch'
> load combine sq.txt
link loaded from `sq.txt'
> param ncomps
ncomps = 2
> load frob sq.txt
 *** unknown option `frob' (2)
> load a b c
 *** bad number (3) of arguments
> save
Usage:
  save KNOT_FILE
  save KNOT_FILE FORMAT
    where FORMAT is one of: txt vect locs locd  (general knots)
                            news newsud clk     (lattice knots)
    all FORMAT options are case-insenstive
    for txt vect news and newsud, you can also save in that
    format by specifying it as the file name extension:
  save KNOT_FILE.FORMAT
> save sq.k frob
 *** unknown option, nothing saved
> save sq.d LOCD
link saved to `sq.d'
> ca sq.d
non-ascii character 240 found at position 61
non-ascii character 240 found at position 85
non-ascii character 240 found at position 93
non-ascii character 240 found at position 117
non-ascii character 240 found at position 177
non-ascii character 240 found at position 201
non-ascii character 240 found at position 209
non-ascii character 240 found at position 233
8 of 256 found
> save sq.d2 14
link saved to `sq.d2'
> ca sq.d2
non-ascii character 240 found at position 61
non-ascii character 240 found at position 85
non-ascii character 240 found at position 93
non-ascii character 240 found at position 117
non-ascii character 240 found at position 177
non-ascii character 240 found at position 201
non-ascii character 240 found at position 209
non-ascii character 240 found at position 233
8 of 256 found
> delete all
> save nothing.k
 *** nothing to save
> load internal
saving / loading internal is enabled
> load internal 0
saving / loading internal is disabled
> load |nowhere
 *** can't open file `|nowhere'
> load internal 1
saving / loading internal is enabled
