# what a knot file's own command line defines would run later with the user's rights: aliases, timers, Lua hooks, exhibit actions, buttons, the idle and sound commands, demos, selection actions and the lattice wall action are refused, its Lua runs in an interpreter of its own with a budget of instructions and memory (one budget for all the command lines of one load), binary chunks are refused, and the load goes on
> path NDHOME ../tests/fixtures/knot-files
> load commplant.k
 *** alias refused: a knot file's own command line may not define aliases
 *** tfunc refused: a knot file's own command line may not define timer functions
 *** lua relax refused: a knot file's own command line may not define Lua hooks
knot loaded from `commplant.k'
> torus 2 3
Constructing torus knot (2, 3)
> lua . f()
 *** an error: [string "f()"]:1: attempt to call a nil value (global 'f')

!an error: [string "f()"]:1: attempt to call a nil value (global 'f')
> go 3
> alias
.sketch-complete "nop"
1 alias
> load a.txt
 *** can't open file `a.txt'
> load t.txt
 *** can't open file `t.txt'
> load h.txt
 *** can't open file `h.txt'
> load commplant2.k
 *** exhibit interrupt refused: a knot file's own command line may not define exhibit actions
 *** exhibit restart refused: a knot file's own command line may not define exhibit actions
 *** button refused: a knot file's own command line may not make buttons
 *** idle refused: a knot file's own command line may not set the idle command
 *** demo refused: a knot file's own command line may not define timer functions
 *** select action refused: a knot file's own command line may not define selection actions
 *** select callback refused: a knot file's own command line may not define selection actions
 *** sound command refused: a knot file's own command line may not set the sound command
 *** bfacf wall action refused: a knot file's own command line may not set the wall action
knot loaded from `commplant2.k'
> sound
sound command none
> param nbeads
nbeads = 4
> load commloop.k
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
knot loaded from `commloop.k'
> param nbeads
nbeads = 4
> load commtwice.k
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
knot loaded from `commtwice.k'
> lua . x = 0 for i = 1, 5000 do x = x + 1 end print(x)
5000
> load commescape.k
 *** an error: [string "setmetatable({}, {__gc = function() while tru..."]:1: a knot file's own command line may not set finalizers
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
knot loaded from `commescape.k'
> torus 2 3
Constructing torus knot (2, 3)
> load commmemory.k
 *** an error: a knot file's own command line may use at most 16 MiB of Lua memory
knot loaded from `commmemory.k'
> param nbeads
nbeads = 4
> load commbinary.k
nil	attempt to load a binary chunk (mode is 't')
 *** delaunay objout refused: a knot file's own command line may not write files
knot loaded from `commbinary.k'
> load d.obj
 *** can't open file `d.obj'
> lua . print(load(string.dump(function() end), 'x', 'b'))
nil	attempt to load a binary chunk (mode is 't')
