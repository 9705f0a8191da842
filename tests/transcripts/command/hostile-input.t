# extreme numbers and folders on the command road: each gets its complaint or its right value, and the program goes on
> seed 3
> echo \ri+-2147483648 \ri+-2147483648 \ri[-2147483648/2147483647]
-?\d{1,10} -?\d{1,10} -?\d{1,10} (re)
> echo alive
alive
> until timelimit 1.0e300
Time limit set to 1\d{300}\.00 seconds \(3\d+\.\d{4} years\)\. (re)
> echo alive
alive
> read ..
 *** can't open file `..'
> echo alive
alive
> <
 *** can't open file `'
> echo alive
alive
> path -
unknown option `'
> echo alive
alive
