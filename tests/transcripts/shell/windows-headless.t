# without windows the window commands change nothing, but the aspect arithmetic of `resize` still
# reports and refuses, an unknown window name lists the choices, and `pixaspect` prints and stores
> resize 16:9 500
resize view window to 896x504 (16:9 aspect ratio)
> resize 30:1 500
 *** uncomfortable with an aspect ratio of 30:1
> resize 800 1:30
 *** uncomfortable with an aspect ratio of 1:30
> resize 16:9 10
 *** one or more absurd values given
> resize nosuch 1 2
*** no window with name `nosuch'
choose from: all arena command cpanel monitor panel view
> resize all 1 2
 *** resize needs one window: `all' names three
> pixaspect
Current pixel aspect ratio is 1.000000 = 1.000000 / 1.000000, (x / y).
> pixaspect 2 1
> pixaspect
Current pixel aspect ratio is 2.000000 = 2.000000 / 1.000000, (x / y).
> winfo
> wincom font 4
> wlayout nosuch
 *** Unknown option, choose from: standard right left fullscreen compact
> wlayout multi
 *** Not implemented yet.
> menu nosuch
> wlayout f



 **** Press the `End' key to return from fullscreen mode. ****

> wlayout full
> clear
> push
> fullscreen
