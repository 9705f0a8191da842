# devices that never end or are empty are no knot files or scripts: each is refused at once, and the knot stays
> unknot 4 1
> load /dev/zero
 *** `/dev/zero' is not a regular file
> load /dev/null
 *** `/dev/null' is not a regular file
> read /dev/zero
 *** `/dev/zero' is not a regular file
> </dev/zero
 *** `/dev/zero' is not a regular file
> param nbeads
nbeads = 4
