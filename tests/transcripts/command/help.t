# a command word followed by "?" shows its help from the home folder; the registry counts its commands;
# with verbose 3 every command reports its time
> joy ?
loading help...
joy
    Look for a joystick.
> quit ?
exit, quit, stop
    Stop reading the current input: a script ends, and standard input ends the program.
exit force
    End the program at once, from anywhere (a script, a repeat, a loop).
2 alternate names: exit stop 
> nop ?
noop, nop
    Does nothing.
1 alternate name: noop 
> joy ? x
no joy found
> cdclear
> cdinfo
cdinfo 1 cdinfo
\d+ commands \(\d+ with aliases\) (re)
> joy
no joy found
> cdinfo
cdinfo 2 cdinfo
joy 1 joy
\d+ commands \(\d+ with aliases\) (re)
> verbose = 3
> joy
no joy found
T = \d+\.\d\d (re)
> verbose = 1
> joy
no joy found
