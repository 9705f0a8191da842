# `record` copies all console output into NAME.txt (never over an existing file) until the next `record`
> record out "echo hello"
file `out.txt' opened for recording information
hello
recorded information in file `out.txt'
> record out "echo hello"
file `out-1.txt' opened for recording information
hello
recorded information in file `out-1.txt'
> <out-1.txt
 *** unknown command: `hello'
> record out
file `out-2.txt' opened for recording information
> echo inside
inside
> record
recorded information in file `out-2.txt'
> record
> <out-2.txt
 *** unknown command: `Nodarium>'
 *** unknown command: `Nodarium>'
> record out "echo a" extra
 *** extra arguments ignored
file `out-3.txt' opened for recording information
a
recorded information in file `out-3.txt'
> record no/such/folder/x "echo still runs"
 *** can't open file `no/such/folder/x.txt' for writing
still runs
