# the stopwatches and the mild-interrupt file without windows; timer functions need windows and
# without them arm nothing
> timer check t
no timer named `t'
> timer start t
creating timer `t'
> timer check t s
0.0\d+ (re)
> timer check t x
unknown option `x'
> timer list
t: .* (re)
> timer reset
> timer list
> timer frobnicate
 *** unknown option `frobnicate'
> timer saved
nothing has been saved
> timer die 1000
i still got \d+\.\d+ seconds left!  HA! (re)
> minterrupt abc 105
File: `abc', number = 5.
> minterrupt averyveryverylongfilename -7
File: `averyveryverylong', number = 7.
> minterrupt
File: `nd-int.nds', number = 0.
> tfunc 0.1 "echo never"
> tfunc
