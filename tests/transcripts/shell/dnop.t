# with "-Dnop" the end of a standard input that is not a terminal still ends the run
args: -Dnop
> joy
no joy found
[eof]


Exiting Nodarium

[exit 0]
