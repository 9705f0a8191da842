# go, ago and their forms without graphics: the clamped first move, the step count, the time-limited
# run, the bead limit, the rate limit's refusals, and the iteration target
> unknot 4 1
> about z 45
> go 1
> bead 0
0.636396 0.636396 0.000000
> go 10
> param iteration
iteration = 11
> go until 5 0.0
Relaxing for 5 iterations or 0.0 seconds, whichever is less
> param iteration
iteration = 12
> go until 3 1000
Relaxing for 3 iterations or 1000.0 seconds, whichever is less
> param iteration
iteration = 15
> ago
> param iteration
iteration = 16
> go
> param iteration
iteration = 17
> go 200 limit 0
> param iteration
iteration = 17
> go 5 frob 3
> param iteration
iteration = 17
> verbose = 2
> go beadlimit 4000
relaxation bead limit set to 4000
> go beadlimit
relaxation bead limit set to 4000
> verbose = 1
> go setlimit 10
> ittarget = 10
> go 50
> param iteration
iteration = 18
> ittarget = 2000000000
> collision allow
Collision constraint set to: allow collisions.
> go 1
> coll none
Collision constraint set to: no collisions.
> go 1
> param iteration
iteration = 20
