# txt with the view window and the real bitmap fonts: a window label's widths and placement in the
# listing, the refusals of the option words, the settings stack, the Lk/Tw/Wr label of a one-component
# knot, a button run by its label, phantom widths and labels read from a file (a line cut at 107 characters, its rest skipped)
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
> txt delete all
> txt list
> echo first line > labels.txt
first line
> echo xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx >> labels.txt
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
> echo last >> labels.txt
last
> txt 10 100 file labels.txt
> txt list
3/0: >first line< (10.000000, 100.000000, 0.050000) 2 43 0.00 ><
4/0: >xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx< (10.000000, 75.000000, 0.050000) 2 642 0.00 ><
5/0: >last< (10.000000, 50.000000, 0.050000) 2 19 0.00 ><
> txt 1 1 file no-such-labels.txt
 *** can't open file `no-such-labels.txt'
