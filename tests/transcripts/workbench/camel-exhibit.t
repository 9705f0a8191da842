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
> exhibit restart "echo hi" 30
Exhibit restart action set to `echo hi', after a delay of 30.0 seconds.
> exhibit restart "echo ho"
Exhibit restart action set to `echo ho', after a delay of 30.0 seconds.
> exhibit fullscreen off
> exhibit fullscreen go
> exhibit nonsense
