# edit: pairs of a word and a value, stopped by the first unknown word; mouse bead before any hover
> edit prohibit 0 foo 1
 *** unknown option `foo'
> edit PRO 1 j 0
> edit
> mouse bead
-1
> mouse beads
