# sketch: headless there is no view window to sketch in; qq does nothing
> sketch
 *** Can't sketch while in this mode.
> qq
