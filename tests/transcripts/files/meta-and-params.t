# meta: listing, prefixes, values, removal, unknown options, sorting; parameter scripts, nested ones, an empty name, and exit
> path NDHOME ../tests/fixtures/knot-files
> meta a b c
> meta a
a: b c
> meta ab single
> meta a
a: b c
ab: single
> meta -v a
b c
single
> meta -value zz
not-set
> meta -value ab
single
> meta zz ""
> meta -value zz
not-set
> meta -bogus
unknown option `-bogus'
> meta -bogus value
> meta -bogus
unknown option `-bogus'
> meta - nothing
> meta - ab
> meta
a: b c
-bogus: value
> meta -sort
> meta
-bogus: value
a: b c
> meta -init
> meta
> read p.nds 0.5 red
> meta
w: 0.5
c: red
> meta -init
> read q.nds 7
> meta
w: 7
c: blue
after: 7
> meta -init
> read r.nds skip got
> meta
e: got
> meta -init
> read s.nds 1
> meta
one: 1
> read p.nds
> meta
one: 1
w: W
c: C
