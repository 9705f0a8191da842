# The code record files: opened, filled by every code, closed with their summary; and the crossing-information file
> torus 2 3
Constructing torus knot (2, 3)
> dowker close
 *** no data file(s) opened
> dowker open
writing dowker / length / orientation to files `dowker_knot.txt' / `crossings_knot.txt' / `orient_knot.txt'
> dowker
-4 -6 -2 
> dowker compute gauss
 *** operation not allowed whilst writing to data file(s)
> dowker
-4 -6 -2 
> dowker close
wrote dowker / length / orientation to files `dowker_knot.txt' / `crossings_knot.txt' / `orient_knot.txt'
> dowker open mine.TXT
writing dowker / length / orientation to files `dowker_mine.TXT' / `crossings_mine.TXT' / `orient_mine.TXT'
> dowker close
wrote dowker / length / orientation to files `dowker_mine.TXT' / `crossings_mine.TXT' / `orient_mine.TXT'
> dowker open a b c
writing dowker / length / orientation to files `a.txt' / `b.txt' / `c.txt'
> dowker close
wrote dowker / length / orientation to files `a.txt' / `b.txt' / `c.txt'
> dowker maxxings 3
DT/gauss max number of xings is 3
> dowker open
writing dowker / length / orientation to files `dowker_knot.txt' / `crossings_knot.txt' / `orient_knot.txt'
> dowker
-4 -6 -2 
> torus 2 5
Constructing torus knot (2, 5)
> dowker
 *** number of crossings (5) exceeds maximum allowed (3)
> dowker close
wrote dowker / length / orientation to files `dowker_knot.txt' / `crossings_knot.txt' / `orient_knot.txt'
DTC/ECG number of xings limit was 3, wrote 1 of 2 codes calculated (50.0%)
> dowker maxxings 1555111987
DT/gauss max number of xings is 1555111987
> gauss open
writing extended gauss codes to the file `gauss.egc'
> gauss
a1-b2-a3-b4-a5-b1-a2-b3-a4-b5-
> gauss close
wrote extended gauss codes to the file `gauss.egc'
> gauss open codes.txt
writing extended gauss codes to the file `codes.txt'
> gauss close
wrote extended gauss codes to the file `codes.txt'
> gauss open no/such/folder/x
 *** can't open file `no/such/folder/x.egc'
> gauss close
 *** no data file(s) opened
> dowker open no/such/folder/x
 *** can't open file `dowker_no/such/folder/x.txt'
 *** Couldn't open one or more output files
> crossing out
crossing info written to file `out.txt'
> crossing list.TXT
crossing info written to file `list.TXT'
