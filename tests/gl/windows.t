# with windows, read from standard input: the view window's record, the aspect forms of `resize`,
# unknown and ambiguous window names, the timer functions queued at start-up (stock layout and
# upgrade script) and their listing, the table of 118, the Command Window font table, screens,
# viewport tiles and the layout presets' errors. (Without the main loop no reshape reaches the
# records: sizes are checked by tests/gl/command_window.sh.)
graphics:
args: -stdin -nopanel -nomonitor
> winfo -s
view 1 800 800 4 44 -1.00 -1.00 1.00 1.00
> resize 16:9 500
resize view window to 896x504 (16:9 aspect ratio)
> winfo
Screen size = (1440, 900).
view:  ID = 1, size = (800, 800), orig = (4, 44), min = (-1.00, -1.00), max = (1.00, 1.00).
> resize 30:1 500
 *** uncomfortable with an aspect ratio of 30:1
> resize nosuch 1 2
*** no window with name `nosuch'
choose from: all arena command cpanel monitor panel view
> resize all 1 2
 *** resize needs one window: `all' names three
> resize cpanel 300 300
> tfunc 10 "echo a"
> tfunc echo
3 pending tfuncs
`echo a' in (10\.00|9\.\d\d)s, offset 10.00, expected \d+\.\d\d, priority 51, ID 2, group 0 (re)
> tfunc
3 pending tfuncs
`read 1440x900.nds silent' in .*, offset 0.20, expected .*, priority 51, ID 0, group 0 (re)
`<NDupgrade.nds' in .*, offset 1.00, expected .*, priority 99999, ID 1, group 0 (re)
`echo a' in .*, offset 10.00, expected .*, priority 51, ID 2, group 0 (re)
> #115 tfunc 100 "echo b"
> tfunc 100 "echo c"
 *** no timer events available
> tfunc reset
117 timer events with priority less than 100 cancelled
> tfunc bad
> wincom font 4
Helvetica 18 9x13 33
> wincom font 7
Usage: wincom font WHICH
where WHICH is from 0 to 6
> wincom frobnicate
unknown option `frobnicate'
Usage:
  wincom title|name arena|control|command|all TITLE
  wincom font 4|5|6   (default is 6)
  wincom colour|color FONT_COLOUR
  wincom bgcolour|bgcolor BACKGROUND_COLOUR
  wincom ccolour|ccolor CURSOR_COLOUR
> screen -n
1
> screen
0: 1440 x 900 (8:5, 1.60) at 0, 0
> screen s
1440x900:0,0|
> screen main
8x5
> screen 7
 *** no screen 7 found!
> vport tile 3 0
 *** Bad value for number of tiles.
> Debug=1
> vport tile 5
Setting view window viewport to size (200, 200) at (200, 200).
> vport map 2 1
Viewport mapping set to 2 N + 1.
> vport tile 5
Setting view window viewport to size (200, 200) at (600, 400).
> vport stile 5 2
Setting view window viewport to size (400, 400) at (400, 400).
> Debug=0
> vport reset
> vport 10 20
 *** Needs more parameters.
> window pop
 *** nothing to pop
> window push
> window frobnicate
 *** unknown option `frobnicate'
> enable lighting 12
 *** Bad value for parameter.
> enable lighting 3
 *** Window not opened.
> enable
 *** Needs an argument.
> enable frobnicate
 *** Unknown option `frobnicate'
> wlayout nosuch
 *** Unknown option, choose from: standard right left fullscreen compact
> wlayout f



 **** Press the `End' key to return from fullscreen mode. ****

> wlayout full
