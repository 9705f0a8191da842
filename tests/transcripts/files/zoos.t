# zoos: made empty, from the knot and from the table; listed, loaded back by index and name, and their refusals
> zoo list
no zoos
> zoo list nothere
no zoos
> zoo add
 *** nothing to add
> unknot 4 1
> zoo add
 *** no current zoo
> zoo load 0
 *** no current zoo
> zoo new
created zoo `zoo1'
> zoo load 0
 *** current zoo has no cells
> zoo movie m.k
 *** current zoo has no cells
> zoo add
> zoo list
zoo1: 1 cell
> zoo load 1
 *** invalid index 1, zoo has only 1 cell
> zoo load -1
 *** invalid index -1
> zoo add
> zoo add sq
> zoo list zoo1
Zoo zoo1
cell: 4 edges, 1 filament
cell: 4 edges, 1 filament
sq: 4 edges, 1 filament
> zoo load 7
 *** invalid index 7, zoo has only 3 cells
> zoo load nosuch
 *** zoo `zoo1' has no cell with name `nosuch'
> zoo create unknot 9 1
Usage: zoo create CREATE-COMMAND
> zoo create "unknot 9 1"
create command `unknot 9 1' added to zoo `zoo1'
> zoo load 3
would use command `unknot 9 1' to create the cell's knot
> param nbeads
nbeads = 4
> delete all
> zoo load sq
> param nbeads
nbeads = 4
> zoo new
created zoo `zoo2'
> zoo list
zoo1: 4 cells
zoo2: 0 cells
> zoo set zoo3
 *** no zoo with name `zoo3'
> zoo set
Usage: zoo set ZOO-NAME
> zoo set zoo1
current zoo set to `zoo1'
> zoo new zoo1
created zoo `zoo1'
> zoo list
zoo1: 0 cells
zoo2: 0 cells
> zoo sequence s.k
Loaded `s.k' into zoo `s.k'
> zoo sequence s.k z
Loaded `s.k' into zoo `z'
> zoo sequence
Usage: zoo sequence fileName zooName
       zoo sequence fileName
> zoo 2sap
Usage: zoo 2sap fileName zooName
       zoo 2sap fileName
> zoo 2sap a b
> zoo s
> zoo List
 *** unknown option `List'
> zoo list
zoo1: 0 cells
zoo2: 0 cells
> zoo init
> zoo list
no zoos
> path NDHOME ../tests/fixtures/table
> zoo test
> zoo list
basic: 36 cells
> zoo list basic
Zoo basic
0.1: 4 edges, 1 filament
3.1: 12 edges, 1 filament
4.1: 16 edges, 1 filament
5.1: 20 edges, 1 filament
5.2: 160 edges, 1 filament
6.1: 180 edges, 1 filament
6.2: 180 edges, 1 filament
6.3: 180 edges, 1 filament
7.1: 200 edges, 1 filament
7.2: 200 edges, 1 filament
7.3: 200 edges, 1 filament
7.4: 200 edges, 1 filament
7.5: 200 edges, 1 filament
7.6: 200 edges, 1 filament
7.7: 200 edges, 1 filament
8.1: 220 edges, 1 filament
8.2: 220 edges, 1 filament
8.3: 220 edges, 1 filament
8.4: 220 edges, 1 filament
8.5: 220 edges, 1 filament
8.6: 220 edges, 1 filament
8.7: 220 edges, 1 filament
8.8: 220 edges, 1 filament
8.9: 220 edges, 1 filament
8.10: 220 edges, 1 filament
8.11: 220 edges, 1 filament
8.12: 220 edges, 1 filament
8.13: 220 edges, 1 filament
8.14: 220 edges, 1 filament
8.15: 220 edges, 1 filament
8.16: 220 edges, 1 filament
8.17: 220 edges, 1 filament
8.18: 220 edges, 1 filament
8.19: 220 edges, 1 filament
8.20: 220 edges, 1 filament
8.21: 220 edges, 1 filament
> zoo load 3.1
> param nbeads
nbeads = 12
