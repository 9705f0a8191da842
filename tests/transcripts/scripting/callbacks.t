# the relax, draw and resize callbacks, the mouse and keyboard switches, the knot's script functions and the reset
> unknot 8 1
> lua . function rc(s) print('relax', s) end
> lua relax rc
> go 1
relax	0
relax	1
> lua . function rc(s) error('boom') end
> go 2
 *** [string "function rc(s) error('boom') end"]:1: boom
 *** something went wrong!
> lua relax nosuch
 *** function `nosuch' does not exist
> lua draw nosuch
 *** function `nosuch' does not exist
> lua resize nosuch
 *** function `nosuch' does not exist
> lua . function dc(a, b) print('draw', a, b) end
> lua draw dc
> lua . mouseND('mouse')
handling mouse
> lua tm 1 2 0 0
not found
> lua . function __mouseFunc(x, y, b, r) print('mouse', x, y, b, r) return 0 end
> lua tm 3 4 1 1
mouse	3	4	1	true
> lua . mouseND('motion')
handling mouse motion
> lua . mouseND('passive')
handling mouse passive motion
> lua . mouseND('fly')
 *** unknown action `fly'
> lua . mouseND('a', 'b')
 *** wrong number of arguments (2) for mouseND command
> lua . mouseND()
all mouse handling turned off
> lua . keyboardND('keyboard', 2)
 *** wrong number of arguments (2) for keyboardND command
> lua . keyboardND('keys')
 *** unknown action `keys'
> lua . print(#fingerTipsND())
0
> lua . sceneryND('sphere')
 *** Absurd value of 0 for number of vertices! (line #0)
> lua . sceneryND(1)
 *** was expecting a string
> lua . addComponentND(1)
 *** was expecting a table
> lua . addComponentND({{x = 0, y = 0, z = 0}, {x = 1, y = 0, z = 0}, {x = 0, y = 1, z = 0}}, false)
> param ncomps
ncomps = 2
> lua . c = getComponentND(1) print(#c, c[2].x, c[3].y)
3	1.0	1.0
> lua . print(getComponentND(9))
 *** no component with index 9

> reset all
> lua . mouseND('mouse')
handling mouse
> reset all
> lua tm 1 2 0 0
