# trackmouse: the four switches reported, each gesture switched by prefix, the master switch by a lone word
> trackmouse
trackmouse is on
rotate is on
translate is on
scale is on
> trackmouse s off
scale is off
> trackmouse r toggle
rotate is off
> trackmouse t
translate is on
> trackmouse t bar
 *** unknown option `bar'
> trackmouse off
trackmouse is off
> trackmouse 1
trackmouse is on
> trackmouse foo
 *** unknown option `foo'
> trackmouse x y
 *** unknown option `y'
> trackmouse init
> trackmouse
trackmouse is on
rotate is on
translate is on
scale is on
