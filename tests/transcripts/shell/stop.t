# `stop` alone (or with a word other than "force") ends the reading of standard input and the program with it
> joy
no joy found
> quit now


Exiting Nodarium

[exit 0]
