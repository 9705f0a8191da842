# objout: deprecated twice and then quiet, the normals option, the component limit that writes
# nothing, one file per component and the whole link again afterwards (it is still over the limit);
# lobjout names its files by a counter without an argument; vertex counts what it wrote
> objout
*** This command is deprecated, use `export FILENAME' instead
 *** Nothing to export!
> smart = false
> unknot 40
> objout k
*** This command is deprecated, use `export FILENAME' instead
writing vertices: - 0% 	- 7% 	- 14% 	- 21% 	- 28% 	- 35% 	- 43% 	- 50% 	- 57% 	- 64% 	- 71% 	- 78% 	- 85% 	- 92% 	- 99% 	
writing polygons: - 0% 	- 14% 	- 28% 	- 43% 	- 57% 	- 71% 	- 85% 	- 99% 	
data written to file `k.obj'
> objout normals k
writing vertices: - 0% 	- 7% 	- 14% 	- 21% 	- 28% 	- 35% 	- 43% 	- 50% 	- 57% 	- 64% 	- 71% 	- 78% 	- 85% 	- 92% 	- 99% 	
writing polygons: - 0% 	- 14% 	- 28% 	- 43% 	- 57% 	- 71% 	- 85% 	- 99% 	
data written to file `k.obj'
> objout flat k
 *** unknown option: `flat'
> objout maxcomps 5
Maximum number of components allowed set to 5.
> torus 6 6
Constructing 6-component torus link (6, 6)
> objout k
Too many components!  To increase the number use the command:
    objout maxcomps N
where `N' is an integer.
> objout maxcomps 10
Maximum number of components allowed set to 10.
> objout k
writing vertices: - 0% 	- 22% 	- 44% 	- 66% 	- 87% 	
writing polygons: - 0% 	- 44% 	- 87% 	
data written to file `k00.obj'
writing vertices: - 0% 	- 22% 	- 44% 	- 66% 	- 87% 	
writing polygons: - 0% 	- 44% 	- 87% 	
data written to file `k01.obj'
writing vertices: - 0% 	- 22% 	- 44% 	- 66% 	- 87% 	
writing polygons: - 0% 	- 44% 	- 87% 	
data written to file `k02.obj'
writing vertices: - 0% 	- 22% 	- 44% 	- 66% 	- 87% 	
writing polygons: - 0% 	- 44% 	- 87% 	
data written to file `k03.obj'
writing vertices: - 0% 	- 22% 	- 44% 	- 66% 	- 87% 	
writing polygons: - 0% 	- 44% 	- 87% 	
data written to file `k04.obj'
writing vertices: - 0% 	- 22% 	- 44% 	- 66% 	- 87% 	
writing polygons: - 0% 	- 44% 	- 87% 	
data written to file `k05.obj'
Each link component's data written to separate files:  `k00.obj' `k01.obj' `k02.obj' `k03.obj' `k04.obj' `k05.obj'.
> objout a b c
 *** Wrong number of arguments for this command.
> objout maxcomps 5
Maximum number of components allowed set to 5.
> objout k
Too many components!  To increase the number use the command:
    objout maxcomps N
where `N' is an integer.
> lobjout
line OBJ written to `knot 1.obj'
> lobjout
line OBJ written to `knot 2.obj'
> lobjout l
line OBJ written to `l.obj'
> vertex k 0
Data written to file `k.vert'.
0 of 2808 vertices output (0.00%).
> vertex k
Data written to file `k.vert'.
2808 of 2808 vertices output (100.00%).
