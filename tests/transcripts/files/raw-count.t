# a raw-coordinates file that holds fewer points than its count line says is read with a warning naming the count the file gave
> echo 2147483647 > count.txt
2147483647
> echo 0 0 0 >> count.txt
0 0 0
> echo 1 0 0 >> count.txt
1 0 0
> load count.txt
 *** warning: read 2 beads, expected 2147483647
knot loaded from `count.txt'
> param nbeads
nbeads = 2
