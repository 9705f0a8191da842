# the notices of `show', `saxes', `4doptions' and `spactivate' come in the complaint form
> show -pz
 *** unknown option `-pz'
> saxes 3 0 1
 *** Improper values.
> 4dop axes a b c
 *** Needs four labels.
> unknot 10
> spactivate 5
 *** Command needs at least two parameters (start and stop in                   degrees latitude.
