# the memo records only lines typed in the Command Window, so a headless session has nothing to recall
> joy
no joy found
> memo
> !!
nothing found
> !j
nothing found
> !
nothing found
> memo ?
loading help...
memo
    List the lines typed in the Command Window, a repeated line once with its count.
!!, !PREFIX
    Run the newest typed line again, or the newest one that begins with PREFIX.
