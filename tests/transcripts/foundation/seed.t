# seed: an integer repeats a sequence, push and pop save and restore the state, anything else shows the usage
> seed 5
> echo \ri[1/1000] \ri[1/1000]
345 665
> seed push
> echo \ri[1/1000] \ri[1/1000]
925 515
> seed pop
> echo \ri[1/1000] \ri[1/1000]
925 515
> seed 5
> echo \ri[1/1000] \ri[1/1000]
345 665
> verbose = 2
> seed push
random number seed pushed
> seed pop
random number seed popped
> verbose = 0
> seed 1.5
sets the seed for the random number generator

usage:
  seed INTEGER
    to set the seed to INTEGER
  seed push|pop
    to push or pop the value of the seed
> seed shove
sets the seed for the random number generator

usage:
  seed INTEGER
    to set the seed to INTEGER
  seed push|pop
    to push or pop the value of the seed
