# the knot rounded onto the lattice and joined by staircases: the square of side 2 gets its 8 lattice beads
> path NDHOME ../tests/fixtures/knot-files
> load sq.txt
knot loaded from `sq.txt'
> scale 2
> embed clk
Current position is safe.
Length in short direction = 5.654867
#0: Nb 8 tot 8.000000 aspect 1.41 min 1.000000 (0) max 1.000000 (0) max/min 1.000000 aver 1.000000
> param nbeads
nbeads = 8
> bfacf load
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
> bfacf news
EENNWWSS
