# the knot's name, the component names and the metadata travel in the native file
> unknot 5 1
> name pentagon
> name 0 ring
component #0 named `ring'
> meta maker me
> meta size 5
> save named.k
knot saved to `named.k'
> meta -init
> name reset
> unknot 3 1
> load named.k
knot loaded from `named.k'
pentagon
> name
pentagon
0: ring
> meta
maker: me
size: 5
> getnews
 *** knot not suitable for this output format
consider doing a `translate to lattice'
