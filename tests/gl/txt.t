# txt with the view window and the real bitmap fonts: a window label's widths and placement in the
# listing, the refusals of the option words, the settings stack, the Lk/Tw/Wr label of a one-component
# knot, a button run by its label, phantom widths and labels read from a file
graphics:
args: -stdin -nopanel -nomonitor
> txt on
> txt 10 -20 hello
> txt list
1/0: >hello< (10.000000, -20.000000, 0.050000) 2 27 1.00 ><
> txt col red
 *** unknown option `col'
> txt font 7
 *** invalid number, use from 0 to 6
> txt pop
 *** nothing to pop
> txt phantom M ?
11.000000
> txt init
> unknot 30 1
> txt hack
> txt list
1/0: >must have two components< (0.000000, 60.000000, 0.050000) 2 151 0.00 ><
> txt 10 10 go "unknot 20"
> txt click go
> param nbeads
nbeads = 20
> txt click gone
 *** no button with label `gone' in group 
> disp
> txt delete all
> txt list
