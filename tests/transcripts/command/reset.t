# `reset`: named parameters back to their defaults except panic, ephemeral aliases gone, the user's
# reset alias run last and silenced; its options; the goodies commands without graphics
args: -duc
> alias .user-reset "echo hi"
> panic = 5
> verbose = 2
> alias ~t nop
> alias k nop
> alias ~
~t "nop" (e)
1 alias
> reset
> param verbose
verbose = 1
> param panic
panic = 5
> param silent
silent = false
> alias k
k "nop"
1 alias
> alias .user
.user-reset "echo hi"
1 alias
> alias ~
0 aliases
> alias .user-reset "panic = 7"
> reset
> param panic
panic = 7
> param dirty
dirty = true
> alias .user-reset "nop"
> verbose = 0
> reset keepview
not allowing change of view parameters in reset
> param verbose
verbose = 0
> reset s
> param verbose
verbose = 0
> reset clean
> param verbose
verbose = 1
> param dirty
dirty = false
> unknot 5 1
> reset
> param nbeads
nbeads = 5
> param ncomps
ncomps = 1
> reset all
> param nbeads
nbeads = 0
> param ncomps
ncomps = 0
> reset dclean
> NONPROP 2 1
usage: NONPROP x y z
> NONPROP 2 1 1
PERMANENT non-proportional scaling set to 2.000000, 1.000000, 1.000000
> GLinfo
Not running in graphics mode.
> GLinfo e
Not running in graphics mode.
> glmatrix
> chkmouse
> undo init
