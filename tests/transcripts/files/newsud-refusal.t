# a NEWSUD or CUBE save of a knot off the unit lattice complains and leaves the old file as it was (and makes no new one)
> path NDHOME ../tests/fixtures/knot-files
> load sq.txt
knot loaded from `sq.txt'
> save sq.news
knot saved to `sq.news' as NEWSUD
> load tri.txt
knot loaded from `tri.txt'
> save sq.news
 *** knot not suitable for this output format
consider doing a `translate to lattice'
> ca sq.news
0 of 5 found
> save other.news
 *** knot not suitable for this output format
consider doing a `translate to lattice'
> ca other.news
 *** can't open file `other.news'
> save tri.news
 *** knot not suitable for this output format
consider doing a `translate to lattice'
> save ..newsud
changed NEWSUD save to old method
> save sq.news
using old method
 *** knot not suitable for this output format
consider doing a `translate to lattice'
> ca sq.news
0 of 5 found
> save ..newsud
changed NEWSUD save to new method
> save sq.cube cube
 *** bad increment seen!  this file format is for cubic lattice knots only
> ca sq.cube
 *** can't open file `sq.cube'
> getnews old
> getnews
 *** knot not suitable for this output format
consider doing a `translate to lattice'
> getnews new
> delete all
> getnews
nothing loaded
