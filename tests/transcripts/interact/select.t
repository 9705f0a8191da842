# select: the scale, the action table's bounds, the modes and unknown words
> select scale
select scale is 1.000000
> select scale 2.5
> select scale 1 2
> select scale
select scale is 2.500000
> select sc
 *** unknown option `sc'
> select
 *** unknown option `'
> select action 5
> select action -1 pop
 *** Bad value for component number
> select action 1 "a popup" "echo hi"
> select on
> select off
> select init
> select callback here
