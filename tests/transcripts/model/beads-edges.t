# bead positions, the closing edge and edge lengths, bead deletion, duplication and the per-component
# value commands' refusals
> bead 0
 *** no bead with index 0
> cyl-rad
 *** needs at least one parameter
> twist ring
 *** no component with name `ring'
> dup
 *** duplicate: nothing to duplicate
> unknot 4 1
> bead 0
1.000000 0.000000 0.000000
> bead 4
 *** no bead with index 4
> bead -1
 *** no bead with index -1
> edge last
-0.000000 -1.000000 0.000000 1.000000 0.000000 0.000000
> edge incident 1
1.414214 1.414214
> edge nonsense
> name 0 ring
component #0 named `ring'
> nseg ring
 *** missing parameter
> new = false
> dofx = 2
> duplicate ring
> param ncomps
ncomps = 2
> bead 4
3.000000 0.000000 0.000000
> edge last
> dup 7
 *** duplicate: illegal value (7) for parameter
> dup all
> param ncomps
ncomps = 4
> new = true
> unknot 12 1
> delete bead
 *** missing bead number
> delete bead 12
> delete bead 3
> param nbeads
nbeads = 11
> delete us-bead 0
> param nbeads
nbeads = 10
> delete downto 7
> param nbeads
nbeads = 7
> delete downto -20
> param nbeads
nbeads = 5
> delete rrobin
> delete minaccel
> param nbeads
nbeads = 5
