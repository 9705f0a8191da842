# export: its options and usage, the sizing words and their refusals, the materials file's name
# rules; slout is there and does nothing
> export k
nothing to export
	
> export
Usage: export [options] FILENAME
> unknot 40
> export
Usage: export [options] FILENAME
> export a b
Usage: export [options] FILENAME
> export -size
 *** expecting a size value
> export -size 10 k
 *** need to specify length unit: m cm mm ft in
OBJ exported to file `k.obj'
	
> export -size 10furlongs k
 *** invalid unit `furlongs', use one of: m cm mm ft in
OBJ exported to file `k.obj'
	
> export -size 10cm -mat k
exporting at size 10.000000 cm (2)
OBJ exported to file `k.obj'
	
> export -size none -nomat -yup -frobnicate K.OBJ
not sizing at export
OBJ exported to file `K.OBJ'
	
> export -mat k.mtl.obj
OBJ exported to file `k.mtl.obj'
	
> slout
