# `echo` prints its words joined by single blanks; "-n" first drops the line end; "-f" alone is a tab
> echo a b
a b
> echo "two  blanks" c
two  blanks c
> echo

> echo -n a b; echo c
a bc
> echo -n; echo x
x
> echo a -n
a -n
> echo -f; echo x
	x
> echo -f x
-f x
> echo \f

