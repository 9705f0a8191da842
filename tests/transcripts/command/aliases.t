# aliases: defining, running with "$N" placeholders, listing, deleting, ephemeral ones, the trace and the depth bound
> alias
.sketch-complete "nop"
1 alias
> .sketch-complete
> alias two "param verbose; joy"
> two
verbose = 1
no joy found
> alias -debug 1
aliasDebug is on
> alias mv "joy $0 $1 0"
> mv 5
joy $0 $1 0
 npar is 1
>>>>
joy 5 $1 0
no joy found
> mv 1 2 3
joy $0 $1 0
 npar is 3
>>>>
joy 1 2 0
no joy found
> alias -debug
aliasDebug is on
> alias -debug off
aliasDebug is off
> mv 5
no joy found
> alias m
mv "joy $0 $1 0"
1 alias
> alias -d m
> alias m
0 aliases
> alias -d ""
0 aliases
> alias sh "param {a b}"
> alias s
sh "param "a b""
1 alias
> alias x y z
> alias x
0 aliases
> alias sh {param a}
> alias s
sh "param "a b""
1 alias
> alias ~tmp joy
> alias ~
~tmp "joy" (e)
1 alias
> alias -e temp "param verbose"
> alias te
temp "param verbose" (e)
1 alias
> temp
verbose = 1
> alias joy "param verbose"
> joy
verbose = 1
> joy > f.txt
verbose = 1
> alias -d joy
> joy
no joy found
> alias loop "loop"
> loop
 *** alias `loop' expands into itself more than 64 times deep; not run
> alias ping "pong; pong"
> alias pong "ping"
> ping
 *** alias `ping' expands into itself more than 64 times deep; not run
> joy
no joy found
> alias -init
> alias
0 aliases
> .sketch-complete
 *** unknown command: `.sketch-complete'
