# `idle`: "-cpi" shows and sets the control panel's redraw before relaxing, "runloop" only reports,
# and without graphics an idle command changes nothing
> idle -cpi
draw control panel idle set to on
> idle -cpi 0
draw control panel idle set to off
> idle -cpi 1
draw control panel idle set to on
> idle runloop 5
gumby1022: would do a `5' somehow
> idle "echo x"
> idlefunc null
> tfunc 0.1 "echo never"
