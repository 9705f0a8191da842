# the kinds of names: store snapshots, escaped names, the last and recent saves, automatic names, bead counts in names, the knot's name, dated names
> path NDHOME ../tests/fixtures/knot-files
> load sq.txt
knot loaded from `sq.txt'
> save |sq
> delete all
> load |sq
> param nbeads
nbeads = 4
> save --plain.txt
knot saved to `-plain.txt' as plain text
> load --plain.txt
knot loaded from `-plain.txt'
> save a.txt
knot saved to `a.txt' as plain text
> save b.txt
knot saved to `b.txt' as plain text
> load *s1
knot loaded from `a.txt'
> load *s0
knot loaded from `b.txt'
> load *s
knot loaded from `b.txt'
> load *s7
 *** nothing found looking back 7 saves
> load *sx
 *** bad usage
> save *i 3
index set to 3
next save will be to file `3.k'
> save *f
next save will be to file `3.k'
knot saved to `3.k'
> ca 3.k
non-ascii character 128 found at position 49
non-ascii character 128 found at position 61
non-ascii character 128 found at position 65
non-ascii character 128 found at position 77
4 of 92 found
> save *f "frame%s"
 *** file name format `frame%s' must hold exactly one integer conversion such as %d
> save *f "frame%03d.k"
next save will be to file `frame003.k'
> save *f++
next save will be to file `frame004.k'
knot saved to `frame003.k'
> save *f?
next save will be to file `frame004.k'
> save *--
next save will be to file `frame003.k'
> save *x
 *** unknown option
> save *f a b
 *** bad usage of command
> save n!.txt
knot saved to `n4.txt' as plain text
> ca n4.txt
0 of 24 found
> save "h\#.txt"
knot saved to `h4.txt' as plain text
> ca h4.txt
0 of 24 found
> save .name
 *** knot is not named
> name square
> save .name
knot saved to `square.k'
> ca square.k
non-ascii character 128 found at position 63
non-ascii character 128 found at position 75
non-ascii character 128 found at position 79
non-ascii character 128 found at position 91
4 of 106 found
> load sq.txt
knot loaded from `sq.txt'
> load *
knot loaded from `sq.txt'
> load *l
knot loaded from `sq.txt'
> save /abcdefgh
unknown usage `/abcdefgh'
> save /?
__not_set
> save /.run
> save /
knot saved to `runa.k'
> save /?
runa
> load /
knot loaded from `runa.k'
> meta -value CreationDate
\d{4}-\d\d-\d\d [0-9:]{8} UTC (re)
> save /b
> save /
knot saved to `runc.k'
> load /c
knot loaded from `runc.k'
