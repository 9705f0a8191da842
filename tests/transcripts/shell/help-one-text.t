# a command's help is one text: `help NAME` shows what `NAME ?` shows, by any of the command's names
> help torus
torus [P [Q [N [R [D [PHI [ROT]]]]]]]
    The (P, Q) torus knot or link on a torus of radii R and D (missing P and Q drawn at random).
    N beads (N-torus); N 0 or less picks the count from P and Q; PHI and ROT are phases in degrees.
    A negative P or Q gives the mirror image.
torus number N
    The N-th torus knot or link in order of crossing number.
torus function K
    The profile of the tube: 0 round, 1 triangular, 2 square, 3 chirped (also used by lissa).
> torus ?
loading help...
torus [P [Q [N [R [D [PHI [ROT]]]]]]]
    The (P, Q) torus knot or link on a torus of radii R and D (missing P and Q drawn at random).
    N beads (N-torus); N 0 or less picks the count from P and Q; PHI and ROT are phases in degrees.
    A negative P or Q gives the mirror image.
torus number N
    The N-th torus knot or link in order of crossing number.
torus function K
    The profile of the tube: 0 round, 1 triangular, 2 square, 3 chirped (also used by lissa).
1 alternate name: toru 
> help toru
torus [P [Q [N [R [D [PHI [ROT]]]]]]]
    The (P, Q) torus knot or link on a torus of radii R and D (missing P and Q drawn at random).
    N beads (N-torus); N 0 or less picks the count from P and Q; PHI and ROT are phases in degrees.
    A negative P or Q gives the mirror image.
torus number N
    The N-th torus knot or link in order of crossing number.
torus function K
    The profile of the tube: 0 round, 1 triangular, 2 square, 3 chirped (also used by lissa).
> help nop
noop, nop
    Does nothing.
> help bind
bindkey
    List the bound keys.
bindkey KEY LINE
    Let the view window run LINE when KEY is released. Binding takes over the view window's keys
    until the program mode changes; Esc still ends the program.
