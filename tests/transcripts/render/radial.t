# surface: a radial-function program that fails its checks is discarded with one complaint; bead
# colours are set and printed in pairs; an unknown option is refused; cmask does nothing headless
> unknot 4 10
> surface radfunction add
 *** stack underflow for `add' command
> surface radfunction 1 2 min add
 *** stack underflow for `add' command
> surface radfunction 2 foo
 *** parameter `foo' is not a number
> surface radfunction 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1
 *** Stack overflow.

> surf radfunction cyl arc sin 0.3 mul 1 add mul
> surface colour 5 rgb:1/0/0
colour at bead #5 set to (1.00, 0.00, 0.00)
> surface colour 5 nosuchcolour 6 rgb:0/0.5/1
colour at bead #5 set to (1.00, 0.00, 0.00)
colour at bead #6 set to (0.00, 0.50, 1.00)
> surface color init
> surface colour 6
colour at bead #6 set to (-1.00, -1.00, -1.00)
> surface init
> surface frobnicate
 *** unknown option `frobnicate', choose one of: init radfunc colour
> cmask 1 0 0
