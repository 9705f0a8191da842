# a zoo written as a movie of knot files, read back one frame at a time with the builder reader
> unknot 4 1
> zoo new
created zoo `zoo1'
> zoo add
> zoo movie
Usage: zoo movie MOVIE-FILE
> zoo movie m.k
exported movie to file `m.k'
> delete all
> zoo f m.k
> param nbeads
nbeads = 4
> zoo f nosuch.k
 *** can't open file `nosuch.k'
*****  no...  :-(  *****
> save p.txt
knot saved to `p.txt' as plain text
> zoo f p.txt
not a Nodarium 1.0 file
*****  no...  :-(  *****
> zoo dir nowhere
 *** directory `nowhere' does not exist
> zoo dir m.k
 *** `m.k' is not a directory
> zoo dir
Usage: zoo dir DIRECTORY-PATH
> zoo list
zoo1: 1 cell
