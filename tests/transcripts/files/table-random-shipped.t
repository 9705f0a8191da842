# `knot' and `knot 0' draw among the entries whose file ships (a third of the links do not), and each kind of
# entry says which files it looked for when none of them is found
> seed 11
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot 0
 *\d+: (knot|link) loaded from `[0-9.]+' (re)
> knot -1
 *\d+: link loaded from `[0-9.]+' (re)
> knot 3
 *\d+: link loaded from `0\.3\.1' (re)
> knot 4
 *\d+: link loaded from `0\.4\.1' (re)
