# `lsystem save' and `lsystem rules' report the file they wrote (".nds" added when missing)
> lsystem old
using legacy L-systems
> lsystem axiom FX
axiom: FX
> lsystem save
L-system written to file `lsys.nds'
> lsystem F F+F
rule: F --> F+F
> lsystem save mine.nds
L-system written to file `mine.nds'
> lsystem rules plain
L-system written to file `plain.nds'
> lua . print(io.open('mine.nds'):read('a'))
lsys init
lsys axiom FX
lsys delta 60.000000
lsys alpha 90.000000
lsys F F+F

