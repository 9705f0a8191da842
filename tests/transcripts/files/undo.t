# `undo` with nothing kept does nothing, says nothing, and lists nothing; its help comes from the home folder
> undo
> undo list
> undo init
> undo list
> undo ?
loading help...
undo
    Bring back the knot as it was before the last change; repeat within a second to go further back.
undo list
    List the knots kept in memory with their filaments and ages.
undo init
    Forget every knot kept in memory and start the undo count again.
