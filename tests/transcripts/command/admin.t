# the admin commands: pid, hostname and age print; the ignored command words and `guipref` print
# nothing; `require` at the console succeeds when its requirements hold, and an unknown word is
# reported without failing it; an unmet one stops the input, here the program, after its "ifnot" line
> pid
\d+ (re)
> hostname
.+ (re)
> age
I am [0-9.]+ years old! (re)
> age now
I am [0-9.]+ years old! (re)
[0-9]+\.0{6}  -?[0-9]+\.[0-9] minutes (re)
> Screen 1 2
> view: x
> cpanel: y
> command: z
> guipref zoo 3
> guipref nonsense 1
> www nowarn


*** Not showing this warning ever again!

> require
> require ndbuild 100 midi nonanaglyph safe nopendingtfuncs
> require frob
 *** unknown option `frob'
> alias wrong "echo wrong size"
> require winsize 800 600 ifnot wrong
 *** must be in graphics mode
wrong size


Exiting Nodarium

[exit 0]
