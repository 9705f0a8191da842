# aliases that print through echo: several commands in one alias, and "$N" left alone where no argument stands
> alias two "echo a; echo b"
> two
a
b
> alias mv "echo $0 $1 0"
> mv 5
5 $1 0
> alias self "self"
> self
 *** alias `self' expands into itself more than 64 times deep; not run
