# `frame`: a command line run for each frame number of a range, its settings, the stack of sets and the abort file
> frame
verbose:  off
abort: abort-frame
begin: << none >>
command: << none >>
end: << none >>
> frame c "echo f%03d"
> frame 1 to 3
f001
f002
f003
> frame 10 to 1 step -3
f010
f007
f004
f001
> frame c "f%03d"
> frame 1 to 3
 *** unknown command: `f001'
 *** unknown command: `f002'
 *** unknown command: `f003'
> frame 10 to 1 step -3
 *** unknown command: `f010'
 *** unknown command: `f007'
 *** unknown command: `f004'
 *** unknown command: `f001'
> frame 5 to 3
 *** unknown command: `f005'
 *** unknown command: `f004'
 *** unknown command: `f003'
> frame 3 number 4 step 2
 *** unknown command: `f003'
 *** unknown command: `f005'
 *** unknown command: `f007'
 *** unknown command: `f009'
> frame 3 number 2
 *** unknown command: `f003'
 *** unknown command: `f004'
> frame +
 *** unknown command: `f005'
> frame -2
 *** unknown command: `f003'
> frame 12
 *** unknown command: `f012'
> frame begin "param verbose"
> frame end joy
> frame 1 to 10 step -3
verbose = 1
no joy found
> frame c "x%05i_%+d_%#o_%X"
> frame 11
verbose = 1
 *** unknown command: `x00011_+11_013_B'
no joy found
> frame c "x%s"
> frame 1 to 2
verbose = 1
 *** frame command may hold only the conversions %d %i %u %x %X %o and %%
 *** frame command may hold only the conversions %d %i %u %x %X %o and %%
no joy found
> frame c "%d%d%d%d%d"
> frame 1
verbose = 1
 *** too many percents in command line
no joy found
> frame c "frame 1 to 2"
> frame 4
verbose = 1
 *** frame runs can't be nested: one is running already
no joy found
> frame b joy
 *** unknown keyword `b'
> frame verbose 1
verbose output is on
> frame c joy
> frame 1 to 2
verbose = 1

Frame #1: 	
no joy found
Done frame #1	

Frame #2: 	
no joy found
Done frame #2	
no joy found
> frame push
> frame list
verbose:  off
abort: abort-frame
begin: << none >>
command: << none >>
end: << none >>

verbose:  on
abort: abort-frame
begin: param verbose
command: joy
end: joy
> frame pop
> frame pop
 *** nothing to pop
> frame reset
> frame list
verbose:  off
abort: abort-frame
begin: << none >>
command: << none >>
end: << none >>
> frame x
 *** missing parameter
> frame 1 2
 *** unknown keyword `1'
> frame 1 by 2
 *** wrong use of this function
> frame 1 to 3 by 1
 *** wrong use of this function
> frame 1 to 3 step 0
 *** step size can't be zero
> frame c "echo f%d"
> echo stop > abort-frame
stop
> frame 1 to 3
f1


aborting...
> frame 2
f2


aborting...
> frame abort -
> frame 1 to 2
f1
f2
