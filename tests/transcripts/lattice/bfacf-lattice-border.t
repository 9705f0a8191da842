# A knot grown in a lattice barely wider than itself stays inside the lattice (nothing is written past
# it): a move that recentring cannot bring off the border is refused, a run to a length not reached
# within the command's bound of moves ends with its complaint, and the knot still runs to one that is.
> seed 1
> bfacf size 10
lattice size: 10 10 10 (1 kilobytes)
> bfacf news NNEESSWW
z = 0.208150,  p(-2) = 0.885, p(0) = 0.462, p(+2) = 0.038
> bfacf runtolength 100
 *** length 100 not reached after 100000000 moves
> bfacf runtolength 40
67945 iterations
> info
 1 component, 40 beads
 Number of sections: short direction (nseg) = 12,  long direction (ncur * nbeads) = 120
 Total number of polygons (nseg * ncur * nbeads) = 1440.
 Link extent: .* (re)
 Centre of mass = .* (re)
