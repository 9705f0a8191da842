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
 *** can't open file `5.2'
 *** can't open file `6.1'
 *** can't open file `6.2'
 *** can't open file `6.3'
 *** can't open file `7.1'
 *** can't open file `7.2'
 *** can't open file `7.3'
 *** can't open file `7.4'
 *** can't open file `7.5'
 *** can't open file `7.6'
 *** can't open file `7.7'
 *** can't open file `8.1'
 *** can't open file `8.2'
 *** can't open file `8.3'
 *** can't open file `8.4'
 *** can't open file `8.5'
 *** can't open file `8.6'
 *** can't open file `8.7'
 *** can't open file `8.8'
 *** can't open file `8.9'
 *** can't open file `8.10'
 *** can't open file `8.11'
 *** can't open file `8.12'
 *** can't open file `8.13'
 *** can't open file `8.14'
 *** can't open file `8.15'
 *** can't open file `8.16'
 *** can't open file `8.17'
 *** can't open file `8.18'
 *** can't open file `8.19'
 *** can't open file `8.20'
 *** can't open file `8.21'
> zoo list
basic: 4 cells
> zoo list basic
Zoo basic
0.1: 4 edges, 1 filament
3.1: 12 edges, 1 filament
4.1: 16 edges, 1 filament
5.1: 20 edges, 1 filament
> zoo load 3.1
> param nbeads
nbeads = 12
