# deleting and keeping components by number, name, word and specification, and their refusals
> delete
 *** needs an argument
> keep
Usage:
       keep COMPONENT_NUMBER
       keep COMPONENT_NAME
       keep last
       keep longest
       keep shortest
       keep ARRAY_SPEC
> new = false
> unknot 10 1
> unknot 6 1
> unknot 10 1
> unknot 6 1
> keep longest
> param nbeads
nbeads = 10
> unknot 6 1
> unknot 6 1
> name 2 mid
component #2 named `mid'
> delete mid
> param ncomps
ncomps = 2
> delete mid
 *** no component with name `mid'
> keep mid
 *** no component with name `mid'
 *** invalid parameter `-1'
> keep 5
 *** invalid parameter `5'
> keep 1.5
> delete 9
> delete toggle
 *** unknown option `toggle'
> keep shortest
> param nbeads
nbeads = 6
> unknot 3 1
> unknot 4 1
> unknot 5 1
> delete last
> param nbeads
nbeads = 13
> delete 0,2
0 2 
> param nbeads
nbeads = 3
> unknot 4 1
> unknot 5 1
> keep 0-1
0 1 
> param nbeads
nbeads = 7
> keep last
> param nbeads
nbeads = 4
> unknot 9 1
> line
> delete open
> param ncomps
ncomps = 2
> delete random
> param ncomps
ncomps = 1
> delete all
> param ncomps
ncomps = 0
> delete last
> delete 0
> param ncomps
ncomps = 0
