# outside constructors: found along the execute path, started with their arguments as they are, their
# lines run as they arrive; the header, further passes, temporary files and the remembered base name
> construct
 *** needs some parameters
> construct nosuch
 *** constructor `ND-cons-nosuch' not found in path
> lua . executeND('path ' .. os.getenv('NODARIUM_TEST_CONSTRUCTORS') .. ' x')
> construct demo
> param vscale
vscale = 0.250000
> construct noheader
 *** constructor failed, returning: cannot build that
> param vscale
vscale = 0.250000
> cons args one "two words and 'quotes'" three
arguments: 5
pass: 0
[one]
[two words and 'quotes']
[three]
> construct -whereis demo
Constructor `demo' executable is `.*/tests/constructors/ND-cons-demo' (re)
Standard location is `.*/resources/resource/linux/ND-cons-demo'\. (re)
> construct -w nosuch
 *** constructor `ND-cons-nosuch' not found in path
> construct again
pass 0
pass 1
pass 2
> lua . print(io.open(made .. '.part0') == nil, io.open(made .. '.part2') == nil)
true	true
> construct keep
> lua . f = io.open(kept .. '.kept') print(f ~= nil) f:close() os.remove(kept .. '.kept')
true
> construct -basename job
> construct args
arguments: 2
pass: 0
*** not removing temporary files
> construct again
pass 0
pass 1
pass 2
*** not removing temporary files
> lua . print(made, io.open('job.part1') ~= nil) os.remove('job.part0') os.remove('job.part1') os.remove('job.part2')
job	true
> whereis Nodarium-init.lua
.*/resources/basic/Nodarium-init.lua (re)
> whereis nosuch.lua
 *** can't open file `nosuch.lua'
