# secure mode: the lua sub-commands that run files, the Lua library functions that reach programs and files,
# plug-ins and outside constructors are refused; the rest of Lua stays
args: -securely
> lua run demo
 *** secure mode: `run' is not allowed
> lua do demo
 *** secure mode: `do' is not allowed
> lua rerun
 *** secure mode: `rerun' is not allowed
> lua dovm other demo
 *** secure mode: `dovm' is not allowed
> lua . print(os.execute('true'))
 *** secure mode: `os.execute' is not allowed
nil
> lua . print(io.popen('ls'))
 *** secure mode: `io.popen' is not allowed
nil
> lua . print(io.open('f.txt', 'w'))
 *** secure mode: `io.open' is not allowed
nil
> lua . print(io.lines('f.txt'))
 *** secure mode: `io.lines' is not allowed
nil
> lua . print(io.input('f.txt'), io.type(io.input()), io.type(io.output()))
 *** secure mode: `io.input' is not allowed
nil	file	file
> lua . print(os.remove('f.txt'), os.rename('a', 'b'), os.tmpname())
 *** secure mode: `os.remove' is not allowed
 *** secure mode: `os.rename' is not allowed
 *** secure mode: `os.tmpname' is not allowed
nil	nil	nil
> lua . print(dofile('x.lua'), loadfile('x.lua'), package.loadlib('libc.so.6', 'puts'))
 *** secure mode: `dofile' is not allowed
 *** secure mode: `loadfile' is not allowed
 *** secure mode: `package.loadlib' is not allowed
nil	nil	nil
> lua . print(pcall(require, 'nosuchmodule'))
 *** secure mode: `require' is not allowed
false	module 'nosuchmodule' not found:
	no field package.preload['nosuchmodule']
> lua . print(fprintfND('f.txt', 'text'), dirND())
 *** secure mode: `fprintfND' is not allowed
 *** secure mode: `dirND' is not allowed
nil	nil
> lua . print(spawnND('touch', 'made'), io.type(io.output()))
 *** secure mode: `spawnND' is not allowed
nil	file
> lua . print(os.exit(3))
 *** secure mode: `os.exit' is not allowed
nil
> lua . print(type(os.time()), string.rep('ab', 2))
number	abab
> plugin load demo
space for 10 plugins allocated
 *** secure mode: no plug-in is loaded
> plugin tinit
 *** secure mode: no plug-in is loaded
> plugin genHH load
 *** secure mode: no plug-in is loaded
> construct demo
 *** secure mode: no outside program is started
> lua . print(captureND('construct demo'))
*** secure mode: no outside program is started
