# rog offers the sum of the components' radii of gyration to the data recorder under 'g'
> data format /#:/g
current data format is `/#:/g'
> data open d.txt
data will be written to file `d.txt'
> rog

> data
1:0
> unknot 4 1
> new = false
> unknot 4 2
> rog
1.000000 2.000000 
> data
2:3
> rmsd
2.000000
> data close
2 data records written to file `d.txt'
