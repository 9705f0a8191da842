# Lissajous knots, one-mode and two-mode: bead counts, names and refusals
> lissa 3 2
 *** needs at least 3 arguments
> lissa 3 2 7 0.1 0.7
Constructing Lissajous knot of type (3, 2, 7) with 
phi_x = 0.1000, phi_y = 0.7000
> param nbeads
nbeads = 80
> name
Lissajous knot of type (3, 2, 7) with 
phi_x = 0.1000, phi_y = 0.7000
> lissa 3 2 7 0.1 0.7 9
 *** too few beads
> lissa 3 2 7 0.1 0.7 10
Constructing Lissajous knot of type (3, 2, 7) with 
phi_x = 0.1000, phi_y = 0.7000
> param nbeads
nbeads = 10
> lissajous 2 2 2
Constructing Lissajous knot of type (2, 2, 2) with 
phi_x = 0.0000, phi_y = 0.0000
> 2lissa 3 2 7
 *** needs at least 4 arguments
> 2lissa 3 2 7 5 0.1 0.2 0.3 2
 *** too few beads
> 2lissa 3 2 7 5 0.1 0.2 0.3 3
Constructing 2-mode Lissajous knot of type (3, 2, 7, 5) with 
phi_x = 0.1000, phi_y = 0.2000, phi_z = 0.3000
> param nbeads
nbeads = 3
> name
2-mode Lissajous knot of type (3, 2, 7, 5) with 
phi_x = 0.1000, phi_y = 0.2000, phi_z = 0.3000
> verbose = 0
> 2lissajous 3 2 7 5
> param nbeads
nbeads = 80
