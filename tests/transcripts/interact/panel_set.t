# panel set: names by case-blind prefix or number; the Edit panel enters and leaves edit mode (the
# constraint report is silent the first time), the Sketch panel's first subpanel starts sketching
> unknot 8 1
> panel set edit
> panel set main
> panel set EDIT

movement constraints off
> panel set 0
> panel set foo
 *** Unknown control panel `foo'
> panel set 4d 31
 *** Ignoring subpanel of 31.
> panel set sketch
 *** Can't sketch while in this mode.
> panel set sk 2
> panel set Main
