# the lattice engine's command: the lattice size and its limits, option words, loading a NEWS code and its
# refusals, move methods, runs to a length, boxes and checks, refused shapes, steps and targets, the start
# folder for knot names, and the reset
> seed 1
> bfacf size 9
 *** size of lattice too small in one direction
> bfacf size 1000 1000 1001
 *** lattice too large!
> bfacf size 64
lattice size: 64 64 64 (262 kilobytes)
> bfacf size 1 2
 *** bad usage, use one of:
     bfacf size SIZE
     bfacf size XSIZE YSIZE ZSIZE
     bfacf size
> bfacf size
lattice size: 64 64 64 (262 kilobytes)
> bfacf xyzzy
 *** clk: unknown option `xyzzy'
> bfacf step
 *** nuthin' loaded in BFACF engine
> bfacf zoik 1 2
> bfacf news NESW
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
> bfacf news
NESW
> bfacf news c
DEUW
> bfacf news ac
DEUW
> bfacf moves
0 0 12 12
> bfacf entropy
12
> bfacf nsticks
4
> bfacf ereport
A = 0.010000, kappa = 0.320000, nu = -0.260000, E = 0.005273
> bfacf distance 0 0 0 1 0
 *** requires six coordinate values
> bfacf mfunction 0 0
> param verbose 1
verbose = 1
> bfacf z
z = 0.202339000000
> bfacf z c-0.004
> bfacf z
z = 0.209400000000
> bfacf nedges 10
> bfacf nedges 10 20
limiting all components to 10 <= nedges <= 20
> bfacf info
number of filled lattice sites is 4, lattice offset is (32, 32, 32), 0k iterations (0)
comp #0: 4 edges, min 10 max 20
> bfacf news NS
 *** too short of a NEWS string
> bfacf news NESWx
 *** not a NEWS string
> bfacf news NNES
 *** knot doesn't close up
> bfacf method move 0 only
simulation method set to move 0 only
> bfacf method move0
simulation method set to move 0 only
> bfacf method x
 *** unknown option `x', choose from: BFACF  BFACFq  xBFACF  KJC  move0
> bfacf method b
simulation method set to BFACF
> bfacf runtolength 7
 *** absurd value of 7 for requested length
> bfacf runtolength 2
 *** absurd value of 2 for requested length
> bfacf runtolength 8
27 iterations
> bfacf check
checking lattice ... 

found 8 OCCUPIED, 0 EMPTY



checking entire lattice to see if it's EMPTY
lattice checks out!
lattice checks out
> bfacf box 10
Creating box from (-10, -10, -10) to (10, 10, 10)
> bfacf check
checking lattice ... 

found 8 OCCUPIED, 0 EMPTY

lattice checks out!
lattice checks out
> bfacf fill 1 2 3 4 5
Usage: clk fill SIZE
       clk fill XSIZE YSIZE ZSIZE
       clk fill XMIN YMIN ZMIN XMAX YMAX ZMAX
> bfacf fill tube
> bfacf object 1
 *** no scenery with ID number 1
> bfacf run
 *** option only available in graphics mode
> bfacf stop
 *** option only available in graphics mode
> bfacf target 30
target set to 30
> bfacf prestep
pre-step command not set
> bfacf setstep 0
 *** absurd value of 0 for step size
step size set to 1000
> bfacf setstep 500
step size set to 500
> bfacf jitter 0
jitter set to 0.000000
> bfacf fcoffset 1 0 0
fill/clear offset set to (1, 0, 0)
> bfacf fill 5
Filling lattice from (-4, -5, -5) to (6, 5, 5)
> bfacf fcoffset 0 0 0
fill/clear offset set to (0, 0, 0)
> bfacf load 3_1
couldn't find `3_1', so looking for 3_1_coords.txt in standard directory...
knot loaded from `bfacf/initial/3_1_coords.txt'
z = 0.209400,  p(-2) = 0.884, p(0) = 0.461, p(+2) = 0.039
> bfacf info
number of filled lattice sites is 44, lattice offset is (32, 32, 32), 0k iterations (0)
comp #0: 44 edges, min 10 max 20
> bfacf nsticks
35
> bfacf load nosuch.txt
 *** couldn't load from file `nosuch.txt'
> bfacf info
 *** nuthin' loaded in BFACF engine
> bfacf init
> bfacf info
 *** nuthin' loaded in BFACF engine
