# ">" and ">>" copy a command's output to a file; a lone ">" copies it to standard output
> param chnseg > c.nds
chnseg = 7
> chnseg = 9
> <c.nds
> param chnseg
chnseg = 7
> joy > j.nds
no joy found
> joy >> j.nds
no joy found
> <j.nds
 *** unknown command: `no'
 *** unknown command: `no'
> joy >
no joy found
no joy found
> param c > c.txt
cpoly = false
close = 0.120000
charge = 15.000000
cthin = 0.060000
cfat = 0.900000
cyl-rad = 0.900000
cradius = 0.100000
ccmode = 2
cluster-radius = 0.400000
clas = false
chnseg = 7
chncur = 1
cent-potential = 0.000000
> cpoly = true
> chncur = 5
> <c.txt
> param cpoly
cpoly = false
> param chncur
chncur = 1
> joy > no/such/folder/x.txt
 *** can't open file `no/such/folder/x.txt'
no joy found
