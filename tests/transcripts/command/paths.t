# the search lists of the shipped home, and `path` showing and extending them
> path -r
.
.*/resources/basic (re)
.*/resources/special (re)
.*/resources/demos (re)
.*/resources/utilities (re)
> path -w
.
> path -xyz
.
.*/resources/resource/linux (re)
.*/resources/resource/generic (re)
.*/helpers (re)
> path -q
unknown option `q'
> path /tmp rw
 *** usage: path DIRECTORY r|w|x
> path /tmp w
> path -w
/tmp
.
> path .
Directory `.' was already in the path, adding to front.
> path NDHOME demos
Directory `.*/resources/demos' was already in the path, adding to front. (re)
> path a|b
> path read
a:b:.*/resources/demos:\.:\.:.*/resources/basic:.*/resources/special:.*/resources/demos:.*/resources/utilities (re)
> path x y
 *** usage: path DIRECTORY r|w|x
> path -temp /nowhere
adding location `/nowhere' temporarily
> path
Current execute path:
   .
   .*/resources/resource/linux (re)
   .*/resources/resource/generic (re)
   .*/helpers (re)
Current write path:
   /tmp
   .
Current read path:
   a
   b
   .*/resources/demos (re)
   .
   .
   .*/resources/basic (re)
   .*/resources/special (re)
   .*/resources/demos (re)
   .*/resources/utilities (re)
> home
.*/resources (re)
