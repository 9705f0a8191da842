# closed flags and hidden flags of five appended components: reports, ranges, specifications, errors
> new = false
> unknot 3 .1
> unknot 3 .1
> unknot 3 .1
> unknot 3 .1
> unknot 3 .1
> close
Component #0 is closed.  Component #1 is closed.  Component #2 is closed.  
Component #3 is closed.  Component #4 is closed.  
> open 1,3
1 3 
> close info
close 0
open 1
close 2
open 3
close 4
> close 3 to 1
> open 7
> close info
close 0
close 1
close 2
close 3
close 4
> close toggle
> close info
open 0
open 1
open 2
open 3
open 4
> open
Component #0 is opened.  Component #1 is opened.  Component #2 is opened.  
Component #3 is opened.  Component #4 is opened.  
> close all
> close 4 0
> open 0 9 1
 *** unknown option `0'
> close 2-7
no component with index 7
> close 3-1
bad array spec!
> hide
0 hidden components
> hide 1
> hide
1 hidden component
1
> hide 9
 *** bad value (9) for component number
> hide 1 2
 *** incorrect usage of command
> hide nbeads few
 *** incorrect usage of command
> unhide nbeads 3
unhiding components with 3 beads
> hide nbeads 4 2
hiding components with 2 <= nbeads <= 4
> unhide . 3
> hide
4 hidden components
0, 1, 2, 4
> name 2 ring
component #2 named `ring'
> unhide ring
> hide
3 hidden components
0, 1, 4
> hide nosuch
 *** no component with name `nosuch'
> unhide all
> hide toggle
> hide . ring
> hide
1 hidden component
2 (ring)
> unhide 0-1,4
0 1 4 
> hide
1 hidden component
2 (ring)
> delete all
> hide
nothing to hide (or unhide)
> unhide 1
nothing to unhide (or hide)
