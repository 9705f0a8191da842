# Yrda lattice files load through the bundled script: one closed component per knot record, codes 0 and
# negative skipped, the step back to the start not stored, a bad step refused
> path NDHOME ../tests/fixtures/scripting
> load square.yrda
> param nbeads
nbeads = 4
> lua . c = getComponentND(0) for i, p in ipairs(c) do print(p.x, p.y, p.z) end
0.0	0.0	0.0
1.0	0.0	0.0
1.0	1.0	0.0
0.0	1.0	0.0
> load two.yrda
> param ncomps
ncomps = 2
> lua . c = getComponentND(1) print(#c, c[1].x, c[2].x, c[3].x, c[4].y, c[6].x)
6	5.0	6.0	7.0	6.0	5.0
> load bad.yrda
 *** absurd value of 9 found for increment
> lua do load-yrda
usage: lua do load-yrda FILE
