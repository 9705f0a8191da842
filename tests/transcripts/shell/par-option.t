# "-par NAME VALUE" sets a parameter before the first line, typed like an argument
args: -par par0 1/4 -par verbose 2
> param par0
par0 = 0.250000
> param verbose
verbose = 2
