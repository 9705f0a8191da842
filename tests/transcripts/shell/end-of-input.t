# the end of standard input ends the run in order, with status 0
> joy
no joy found
[eof]


Exiting Nodarium

[exit 0]
