# `shm` without the twin: the settings work, the map options do nothing, unknown options are refused
> shm frequency 0
update frequency not limited (minimum update interval 0ms)
> shm frequency 30
update frequency limited to approximately 30Hz (minimum update interval 33ms)
> shm frequency 400
update frequency limited to approximately 400Hz (minimum update interval 3ms)
> shm frequency
update frequency limited to approximately 400Hz (minimum update interval 3ms)
> shm policy
shared memory update policy: explicit 
> shm policy 1
shared memory update policy: explicit draw 
> shm update
> shm write
> shm s
> shm close
> shm bogus
 *** unknown option `bogus'
> shm
 *** unknown option `'
