# `help NAME` without windows prints the command's help text; a command without one gets the notice;
# the window forms need windows
> help nosuch
 *** No help for command `nosuch' available yet
> timer frobnicate
 *** unknown option `frobnicate'
> help averyveryverylongname
 *** No help for command `averyveryve' available yet
> help idle
idle LINE                run LINE at every idle turn of the main loop
idle none                stop it; idle -noredraw stops the redraws
> help popup close
> help frobnicate two
