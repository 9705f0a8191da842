# without the panel window `panel set` and `panel lastsubpanel` still record the choice and check their words
# (a notice right after one of the same start is not repeated); the other options wait for the window;
# `alert` reports its message with the buttons OK and another, and as an alert otherwise; `ppp` is silent
# without graphics
> panel set surf 2
> panel set bogus
 *** Unknown control panel `bogus'
> panel set 3 -1
 *** Ignoring subpanel of -1.
> panel set 24
 *** Unknown control panel `24'
> panel set 3 31
 *** Ignoring subpanel of 31.
> panel lastsubpanel bogus 1
 *** Unknown control panel `bogus'
> panel lastsubpanel 9 31
 *** Ignoring lastsubpanel of 31.
> panel lastsubpanel 9 3
> panel frob
> panel info
> alert hello OK Cancel
 *** hello
> alert hi1 OK
 *** ALERT: hi1
> alert hello
 *** ALERT: hello
> alert hello OK OK
 *** ALERT: hello
> alert hello Cancel OK
 *** ALERT: hello
> alert !serious OK Cancel
 *** serious
> ppp
