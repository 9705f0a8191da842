# plug-ins: named plug-ins from the execute path with their callbacks and host functions, the slot table,
# the update plug-in by the library search (also as the external force) and the hedgehog generator
> lua . executeND('path ' .. os.getenv('NODARIUM_TEST_PLUGINS') .. ' x')
> plugin load demo
space for 10 plugins allocated
looking for `libdemo.so'
loaded plugin from `.*/test-plugins/libdemo\.so' (re)
plugin callback is `cb'
> plugin call demo hi
demo plug-in got `hi'
> plugin c demo
closing old `demo' plugin
> plugin call demo hi
 *** no plugin with name `demo'
> plugin unload demo
 *** no `demo' plugin opened
> plugin load demo
looking for `libdemo.so'
loaded plugin from `.*/test-plugins/libdemo\.so' (re)
plugin callback is `cb'
> plugin load demo
closing old `demo' plugin
looking for `libdemo.so'
loaded plugin from `.*/test-plugins/libdemo\.so' (re)
plugin callback is `cb'
> plugin alloc 5
> plugin alloc 200
 *** absurd value of `200' plugins requested (maximum is 108), ignoring you...
> plugin alloc 12
space for 12 plugins allocated
> plugin load nosuch
looking for `libnosuch.so'
 *** can't open file `libnosuch.so'
> plugin load nocallback
looking for `libnocallback.so'
loaded plugin from `.*/test-plugins/libnocallback\.so' (re)
plugin callback is `missing_callback'
 *** can't find plugin callback function!
> plugin load builder
looking for `libbuilder.so'
loaded plugin from `.*/test-plugins/libbuilder\.so' (re)
builder plug-in greeted with `hello from Nodarium'
 *** can't find function `no_such_function'
unknown host function is null: 1
plugin callback is `build'
> plugin call builder 2
nbeads = 4
> param nbeads
nbeads = 4
> plugin frob
 *** unknown option `frob'
> plugin tupdate
 *** no plugin defined!
> plugin tcopy
 *** no plugin defined!
> plugin tclose
 *** not loaded
> plugin tinit
Opened library `libupdate.so'
Found update(), copy(), and paste() functions!
> plugin tinit
 *** plugin already opened
> unknot 4 1
> plugin tpaste
> plugin tupdate
> lua . c = getComponentND(0) print(c[1].x, c[3].x)
2.0	0.0
> plugin tcopy
> lua . c = getComponentND(0) print(c[1].x, c[3].x)
-1.0	1.0
> plugin tclose
> plugin tclose
 *** not loaded
> extforce = on
> go 1
Opened library `libupdate.so'
Found update(), copy(), and paste() functions!
> lua . c = getComponentND(0) print(math.max(c[1].x, -0.5) == c[1].x)
true
> plugin GENHH 6
loaded plugin from `.*/test-plugins/libgenHH\.so' (re)
generalized hedgehog knot created with 6 edges
> param nbeads
nbeads = 6
> plugin genhh 0
 *** too few new beads
> plugin genHH load
closing old plugin
loaded plugin from `.*/test-plugins/libgenHH\.so' (re)
