# graph mode's own relaxation step, reached headless through rmsgo: a chain of three vertices pulls
# together, each vertex moving at most max-dr; a positive z force is announced with "z " every step;
# the synchronous run starters refuse graph mode
args: -graphmode
> seed 5
> tree 1 0 1 4
Constructing a random tree with P (con, bra) =  (1, 0).
Number of branches at root is 1.  Bead limit set to 4.
Number of binary branches is 0.
Number of beads is 3.
Branch to bead ratio is 0
> coords
   0: 10.1843 0.356517 -8.02679 : 
   1: -2.26508 -5.19374 -3.25304 : 
   2: -1.82519 -4.01828 0.759846 : 
> rmsgo init
> rmsgo 0.0001
1 step
> coords
   0: 10.0981 0.318086 -7.99374 : 
   1: -2.17839 -5.15452 -3.28382 : 
   2: -1.83566 -4.04624 0.664405 : 
> go 3
 *** not implemented yet
> zforce = 0.5
> rmsgo init
> rmsgo 0.0001
z 1 step
> coords
   0: 10.0121 0.279706 -7.96036 : 
   1: -2.09163 -5.11528 -3.31436 : 
   2: -1.8453 -4.07743 0.569888 : 
