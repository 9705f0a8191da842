# knot sequences: each format is recognised by its first bytes and read knot by knot to its end; a
# text line whose count disagrees with its values is refused; a record with a bad padding bit ends the
# binary sequence; short paths give two open components; pairs of knots become links
> path NDHOME ../tests/fixtures/lattice
> sequence open sq.txt
Sequence `sq.txt' opened as text cubic lattice sequence
Knot #1 loaded with 4 vertices
> param nbeads
nbeads = 4
> sequence next
end of sequence reached
> sequence next
> sequence close
closing sequence `sq.txt'
> sequence close
 *** no sequence opened
> sequence open sq5.txt
Sequence `sq5.txt' opened as text cubic lattice sequence
 *** unexpected number (5) of vertices!
> sequence open
Sequence `sq5.txt' is open
> sequence open sq.cube
closing sequence `sq5.txt'
Sequence `sq.cube' opened as binary cubic lattice sequence
Knot #1 loaded with 4 vertices
> sequence +
Knot #2 loaded with 4 vertices
> sequence +
end of sequence reached
> param nbeads
nbeads = 4
> sequence open badbit.cube
closing sequence `sq.cube'
Sequence `badbit.cube' opened as binary cubic lattice sequence
end of sequence reached
[stderr]
bad bit seen!
> sequence open two_squares.nd
closing sequence `badbit.cube'
Sequence `two_squares.nd' opened as Nodarium native file sequence
Knot #1 loaded with 4 vertices
> sequence next
Knot #2 loaded with 4 vertices
> sequence next
end of sequence reached
> sequence open sq3d.txt
closing sequence `two_squares.nd'
Sequence `sq3d.txt' opened as 3D sequence
Knot #1 loaded with 4 vertices
> sequence next
Knot #2 loaded with 3 vertices
> sequence next
end of sequence reached
> sequence open sq.yrda
closing sequence `sq3d.txt'
Sequence `sq.yrda' opened as Yrda
Knot #1 loaded with 4 vertices
> sequence next
Knot #2 loaded with 6 vertices
> sequence next
end of sequence reached
> sequence open paths.txt
closing sequence `sq.yrda'
Sequence `paths.txt' opened as short path sequence
> param ncomps
ncomps = 2
> param nbeads
nbeads = 6
> sequence next
 *** short path line needs four segments
> sequence 2SAP sq.cube
closing sequence `paths.txt'
Sequence `sq.cube' opened as binary cubic lattice sequence
2SAP #1 loaded with 8 vertices
> param ncomps
ncomps = 2
> sequence numv 100
maximum number of vertices is about 107
> sequence numv 0
 *** number of vertices should be greater than 1
> sequence bogus
 *** unknown option `bogus'
> sequence write written.cube
> sequence close
write sequence closed
> sequence close
closing sequence `sq.cube'
