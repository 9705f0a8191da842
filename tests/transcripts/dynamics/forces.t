# the settings of the forces: collision modes, force type, self-avoidance flags, rockets, velocities
# and anchors
> collision

Collision constraint modes:  a(llow)
                             n(one)
                             f(ast)
Collision constraint set to: fast no collisions.
> collision x
 *** Unknown collision constraint.
Collision constraint set to: fast no collisions.
> collision a
Collision constraint set to: allow collisions.
> coll n
Collision constraint set to: no collisions.
> coll fast
Collision constraint set to: fast no collisions.
> verbose = 0
> coll none
> verbose = 1
> coll

Collision constraint modes:  a(llow)
                             n(one)
                             f(ast)
Collision constraint set to: no collisions.
> coll fast
Collision constraint set to: fast no collisions.
> force
Force type is 2.
> force 64
Force type is 64.
> force 7
Force type is 7.
> force 2
Force type is 2.
> self
1 1 1 1 1 1
> selfavoid 0 0
0 0 1 1 1 1
> self 1 1 1 1 1 1 1
> self 1 1
1 1 1 1 1 1
> rocket
Pinwheel Rockets: strength 1.02           orientation (1.00, 0.00, 0.00),  centre (0.00, 0.00, 0.00)
> rocket strength 2
Pinwheel Rockets: strength 2.00           orientation (1.00, 0.00, 0.00),  centre (0.00, 0.00, 0.00)
> rocket centre 1 2 3
Pinwheel Rockets: strength 2.00           orientation (1.00, 0.00, 0.00),  centre (1.00, 2.00, 3.00)
> rocket orientation 0 0 1
Pinwheel Rockets: strength 2.00           orientation (0.00, 0.00, 1.00),  centre (1.00, 2.00, 3.00)
> rocket frob 9
Pinwheel Rockets: strength 2.00           orientation (0.00, 0.00, 1.00),  centre (1.00, 2.00, 3.00)
> unknot 4 1
> new = false
> unknot 6 1
> velocity radial 1 comp last
> bswap v l
> bead 5
0.500000 0.866025 0.000000
> bead 0
0.000000 0.000000 0.000000
> bswap v l
> velocity 1 0 0 bead 2
> bswap v l
> bead 2
1.000000 0.000000 0.000000
> bead 3
0.000000 0.000000 0.000000
> bswap v l
> velocity 1 0 0 bead
 *** Missing a parameter
> velocity 1 0 0 frob 2
 *** Unknown option `frob'
> velocity 1 0 0 bead 99
 *** Bead numbers 99 to 99 out of range
> velocity 1 0 0 comp 0 5
 *** Component numbers 0 to 5 out of range
> anchor
initializing anchors...
setting anchors...
> anchor beads 0 3
setting anchors...
> anchor beads 0 10 0
setting anchors...
> anchor frob
setting anchors...
> new = true
> unknot 4 1
> go 3
> bead 0
0.837154 -0.000000 0.000000
> unknot 4 1
> anchor = 1
> ancmag = 50
> go 3
> bead 0
0.843458 -0.000000 0.000000
> anchor = 0
