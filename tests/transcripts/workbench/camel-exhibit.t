# `camel` joins its words camel-cased; the cursor probe and the trivalent stub answer; the exhibit's
# test script runs from the home's exhibits folder; `stargaze` only talks
> camel hello WORLD
HelloWorld
> camelCase a bC
ABc
> camel
> abcd
0 0
> triv x
trivalent: x!
> trivalent
trivalent: !
> stargaze
something interesing to do with stars...
> Stargaze
something interesing to do with stars...
> exhibit test
exhibit test script
Constructing torus knot (2, 3)
> exhibit restart
> exhibit fullscreen off
> exhibit fullscreen go
> exhibit nonsense
