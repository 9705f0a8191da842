# "<" and `read` run a script line by line; `stop` ends that script only, and an outer script goes on;
# "silent" hides the output from the console but not from a record file; "&" names never complain;
# a line longer than 279 characters is decoded in pieces; a script that reads itself stops 64 levels down
> echo "echo one" >> s.nds
echo one
> echo "echo two" >> s.nds
echo two
> echo stop >> s.nds
stop
> echo "echo three" >> s.nds
echo three
> <s.nds
one
two
> read s.nds
one
two
> read s.nds; echo after
one
two
after
> echo <s.nds >> outer.nds
<s.nds
> echo "read s.nds" >> outer.nds
read s.nds
> echo "echo outer goes on" >> outer.nds
echo outer goes on
> <outer.nds
one
two
one
two
outer goes on
> echo \f
s.nds
> <missing.nds
 *** can't open file `missing.nds'
> read missing.nds
 *** can't open file `missing.nds'
> echo \f
s.nds
> read
> read s.nds silent
> param silent
silent = false
> record rec "read s.nds silent"
file `rec.txt' opened for recording information
recorded information in file `rec.txt'
> <rec.txt
 *** unknown command: `one'
 *** unknown command: `two'
> <&
> <&no-such-file.nds
> read &no-such-file.nds
> <:nothing
 *** can't find internal file `nothing'
> echo echo abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi >> long.nds
echo abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi
> <long.nds
abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcd
 *** unknown command: `efghi'
> echo 4dss+=1 >> r.nds
4dss+=1
> echo <r.nds >> r.nds
<r.nds
> 4dss = 0
> <r.nds
 *** scripts nested too deeply (more than 64), not reading `r.nds'
> param 4dss
4dss = 64
