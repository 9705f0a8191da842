# an example a help entry gives runs as it is printed: export's example carries its size's unit, so it
# sizes the mesh instead of complaining that the unit is missing
> export ?
loading help...
export [-size S] [-xup|-yup|-zup] [-mat|-nomat] FILE
    Write the knot as an OBJ polygon mesh FILE, one group for every component, with a material
    library FILE.mtl of the components' colours (-mat), scaled to the size S (a number and its
    unit: m, cm, mm, ft or in; none for no scaling), with the chosen axis pointing up.
    For example: export -mat -size 10cm knot.obj
> torus 2 3
Constructing torus knot (2, 3)
> export -mat -size 10cm knot.obj
exporting at size 10.000000 cm (2)
OBJ exported to file `knot.obj'
	
