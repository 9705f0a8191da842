# The data recorder: a file opened, a format checked, records written and counted, the file closed
> data close
no data file currently opened
> data format /x
 *** unknown data field `x'
> data
 *** no data format set!
> data format /#\t/N\t/l
current data format is `/#\t/N\t/l'
> data format
current data format is `/#\t/N\t/l'
> data open f.txt
data will be written to file `f.txt'
> data open
data currently being written to file `f.txt'
> data header
Trial	Nbeads	Length
> data
1	0	0
> data -n
2	0	0
> data trial
next data trial number is 3
> data /0 hello
> data header /0:/0
User 0:User 0
> data average 1
recording averages: yes
> data +
> data
3	0	0.000000
> data close
3 data records written to file `f.txt' (averages)
> data average 0
recording averages: no
> data
 *** no file open for recording!
4	0	0
