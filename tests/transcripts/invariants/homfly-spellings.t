# the HOMFLY polynomial in its three spellings, negative powers included; unlinks without the helper,
# by the product formula, on both roads
> knot number 3
   3: knot loaded from `4.1'
> homfly
HOMFLY polynomial: - L^-2 - 1 - L^2 + M^2
> homfly az
HOMFLY polynomial (a, z): a^2 - z^2 - 1 + a^-2
> homfly mm
HOMFLY polynomial (Mathematica): -L^(-2) - 1 - L^(2) + M^2
> knot number 251
 251: link loaded from `0.2.1'
> homfly
HOMFLY polynomial: - M^-1L^-1 - M^-1L
> homfly mm
HOMFLY polynomial (Mathematica): -M^(-1)*L^(-1) - M^(-1)*L
> homfly legacy
using legacy HOMFLY calculation
> homfly
 - M^-1L^-1 - M^-1L
> load 0.4.1
link loaded from `0.4.1'
> homfly
 - M^-3L^-3 - 3M^-3L^-1 - 3M^-3L - M^-3L^3
> homfly option oneline
> homfly
@ - M^-3L^-3 - 3M^-3L^-1 - 3M^-3L - M^-3L^3@
