# "exit force" ends the program from inside a repeat
> #5 joy; exit f
no joy found


Exiting Nodarium

[exit 0]
