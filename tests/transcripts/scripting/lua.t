# the lua command: statements, files with arguments, captures, runs and reruns, named interpreters, diagnostics
> lua . x = 1 + 2
> lua . print(x)
3
> lua . timeND(1)
 *** wrong number of arguments (1) for timeND command
> lua
 *** unknown option `'
> lua nosuch
 *** unknown option `nosuch'
> lua version
Nodarium Lua Engine (NLE) Version 19 using Lua 5.4.4
> lua .vm nosuch print(1)
 *** no VM with name `nosuch'
> lua .vm
 *** usage: lua .vm VMname COMMAND
> lua dovm x
 *** usage: lua dovm VMname LUA_FILE
> lua . t = lcaptureND('param vscale') print(t[1], t[3])
vscale	0.350000
> lua . print(captureND('param vscale'), captureND('lua . x = 1'), captureND(7))
 *** was expecting a string
vscale = 0.350000	nil
> lua . print(paramND('vscale'), paramND())
 *** wrong number of arguments (0) for paramND command
0.35
> lua . error('bad')
 *** an error: [string "error('bad')"]:1: bad

!an error: [string "error('bad')"]:1: bad
> lua . print(x)
1
> path NDHOME ../tests/fixtures/scripting
> lua do t1 a it's
 3.14
42
missing argument
2	a	it's
> param vscale
vscale = 0.500000
> lua do lines
one
two
three
x 7 5 7
3	2	a	b	0	c
[hello world]
hello	world	nil

0	integer	0.5	false	unknown
first
second
a	true	non positive value
> lua do nest
nil	inside
> lua dovm other nest
nil	nil
> lua list
other
> lua .vm other print(outer, inner)
nil	nil
> lua do
usage: lua do LUA_FILE [optional arguments]
> lua do nosuch
 *** can't open file `nosuch.lua'
> lua run
usage: lua run LUA_FILE [optional arguments]
> lua run run1 first
run	1	first	false	true	nil
> lua run run1
run	2	nil	false	true	set
> lua rerun
run	3	nil	false	true	nil
> lua run run2
other file	nil
> lua exec
usage: lua exec NODARIUM_COMMAND
> lua exec python
 *** Python support not available (yet)
> lua debug
lua debug is off
> lua debug 1
> lua debug
lua debug is on
> lua p vscale
>>vscale = 0.500000
<<
> lua push 3
> lua push 2.5
> lua push word
> lua stack -n
3
> lua stack
VM stack (3 entries):
1: 3
2: 2.5
3: `word'
	
> lua check
luaStackCheck is on
> lua . executeND_orig('seed 1')
stack (1 entry):
1: `seed 1'
	
> lua check
luaStackCheck is off
> lua close
> lua . print(x)
nil
> python a b
 *** Python support not available (yet)
> leap
not supported in this version of Nodarium
