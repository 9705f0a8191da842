# knot and component names: showing, setting, resetting, naming from a prefix, and the refusals
> name
> name knot
> name
> torus 3 3
Constructing 3-component torus link (3, 3)
> name
3-component torus link (3, 3)
> name two\nlines
> name
two
lines
> name 0 red
component #0 named `red'
> name 1 last
 *** name `last' is reserved, please choose another name
> name 2 12
 *** name `12' is not alphabetic, please choose another name
> name 2 on
 *** name `on' is not alphabetic, please choose another name
> name 0 .
> name 5 x
 *** bad value (5) for component number
> name 1 abcdefghijklmnopqrstu
 *** name `abcdefghijklmnopqrstu' is too long (21), maximum length is 20
> name 1 abcdefghijklmnopqrst
component #1 named `abcdefghijklmnopqrst'
> name
two
lines
1: abcdefghijklmnopqrst
> name auto ring
component #0 named `ring0'
component #1 named `ring1'
component #2 named `ring2'
> name auto "c%02d"
component #0 named `c00'
component #1 named `c01'
component #2 named `c02'
> name auto "x%%%d"
component #0 named `x%0'
component #1 named `x%1'
component #2 named `x%2'
> name auto "%s"
 *** prefix `%s' must hold exactly one integer conversion such as %d
> name auto "%d%d"
 *** prefix `%d%d' must hold exactly one integer conversion such as %d
> name auto "%ld"
 *** prefix `%ld' must hold exactly one integer conversion such as %d
> name auto "%d"
 *** name `0' is not alphabetic, please choose another name
> name x auto
Usage:
name auto PREFIX
where PREFIX can be a simple string, or a string with printf-style format
> name a b c
usage:
name KNOT-NAME
name COMPONENT-NUMBER COMPONENT-NAME
> name in
> name
knot is not named
> name reset blue
component #0 named `blue'
> name
knot is not named
0: blue
> unknot
> name
knot is not named
