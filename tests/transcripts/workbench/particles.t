# particles: released from the first bead of each component, given a lifespan, and any other word: all
# silent
> unknot 4 1
> particles ends
> particles lifespan 5
> particles zz
> particles
> particles init
