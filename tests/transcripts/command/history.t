# the knot history: recording lines and knots, listing, stepping between knots, pruning, deleting, the switch
> history
Number of history objects is 0
> history save "echo hi"
Command `echo hi' saved to history
> hist save "echo hi"
Command `echo hi' saved to history
> history
0: age [0-9.]+ seconds, command, echo hi (re)
Number of history objects is 1
> torus 2 3
Constructing torus knot (2, 3)
> history save
Current knot saved to history
> torus 2 5
Constructing torus knot (2, 5)
> history s
Current knot saved to history
> history get 1
> name
torus knot (2, 3)
> history get 2
> name
torus knot (2, 5)
> history get 1
> name
torus knot (2, 3)
> history get 0
hi
> history get 1
> history g 7
> history save "echo bye"
Command `echo bye' saved to history
> history list
0: age [0-9.]+ seconds, command, echo hi (re)
1: age [0-9.]+ seconds, knot, history1 (re)
3: age [0-9.]+ seconds, command, echo bye (re)
Number of history objects is 3
> history save "history get 0"
Command `history get 0' saved to history
> history get 4
 *** 

 *** Attempt to retrieve history whilst already retrieving history!

> history delete last
> history delete
> hist
0: age [0-9.]+ seconds, command, echo hi (re)
1: age [0-9.]+ seconds, knot, history1 (re)
3: age [0-9.]+ seconds, command, echo bye (re)
Number of history objects is 3
> history off
> history save
History not enabled.
> history delete last
> history o
> torus 2 7
Constructing torus knot (2, 7)
> history delete l
> history get 1
> name
torus knot (2, 3)
> history d last
> history de last
> history delete last
 *** null history pointer!
> history
Number of history objects is 0
