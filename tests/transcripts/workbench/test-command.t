# `test` chooses its sub-test by the first row of its table that the word fits: exact rows take only
# the whole word, prefix rows any abbreviation; the probes print their results
> test md5 abc
abc 900150983cd24fb0d6963f7d28e17f72 x90015098 x4fb0d696 -1878962024 1336989334
> test ackermann 2 3
Ackermann (2, 3) is 9
> test q
 *** Unknown test `q'
> test ack 2 3
 *** Unknown test `ack'
> seed 7
> test p
\s*\d+: knot loaded from `[0-9.]+' (re)
f1 / f2 = 32.000000, log_2 (32.000000) = 5.000000, 32.000000
> unknot 3
> test pro
\(.*\)  \(.*\)  \(.*\)   (re)
> test t 1
tessellation mode set to `non zero'
> test tw
 *** Unknown test `tw'
> test glut
this version of Nodarium uses GLUT
> test freeglut
oldglut
> test cursor
0 0
> test psize
pointer size is 64 bits
sizeof FilamentC is 128 bytes
> test select 1
select on
> test nxings 7 3
7/3:  nxings is 5
> test nxings 14 -6
7/-3:  nxings is 5
> test nxings 0 0
 *** Nxings (0, 0) called
0/0:  nxings is 0
> test vexilon 4 4
2 1
-2 1
1 2
-1 2
> test vexilon 2 5
-2 1
1 2
> test vexilon 103 0
 *** invalid arguments
> test explode , a,b,,c
a,b,,c : >a< >b< >< >c<
> test explode
| : >< ><
a1+b1+|b2+a2+ : >a1+b1+< >b2+a2+<
a1+b1+| : >a1+b1+< ><
b1-a2-b3-a4-b5+a6+|b2-a3-b7+a5+b6+a8+|a1-b8+a7+b4- : >b1-a2-b3-a4-b5+a6+< >b2-a3-b7+a5+b6+a8+< >a1-b8+a7+b4-<
> test mdspan
slice @ 0 = {}
0 1 
2 3 
4 5 
slice @ 1 = {}
1000 1001 
1002 1003 
1004 1005 
done!
> test yikes
> test openal
not used (24 Oct 2011)
> test tetra
 *** can't read planet positions from `loc'
