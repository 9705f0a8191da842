# the lottery oracle: `Fun 6/49` stands the 49 nine-crossing knots in a grid, every consultation draws
# six of them, the pick names them once, and a second pick without a new draw complains
> seed 7
> Fun 6/49
trackmouse is off





*** Let the oracle run for as long as you wish.  When you feel it is the right time,
    click on the window with the knots and hit the spacebar to select your numbers!

> info
 49 components, \d+ beads (re)
.* (re)
.* (re)
.* (re)
.* (re)
> test 649
> Fun 6/49 pick





 *** Congratulations!  Your winning numbers might be: 	15 	22 	26 	28 	37 	45 	
     oracle was consulted 1 times during a time period of [0-9.]+ seconds \([0-9.]+ times per second\) (re)
> Fun 6/49 pick
 *** something is wrong
> Fun quiet
