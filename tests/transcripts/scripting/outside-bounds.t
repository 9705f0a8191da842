# one library call of a knot file's own command line runs no longer than the line's budget: a call whose work
# its arguments do not bound (a repeat count, an index range, a length from __len, placeholders that multiply
# a command line, a width or precision) is stopped before it starts, with the budget's complaint, once; the
# knot is loaded and the user's next line runs. A repeat of nothing is nothing at once, for the user too, and
# sprintfND refuses a field wider than 300 in every interpreter
> lua . function comm(file, line) local f = io.open(file, 'wb') f:write('Nodarium 1.0  \f\n', 'COMM', string.pack('>i4', #line), line, 'comp', 'LOCF', string.pack('>i4>f>f>f>f>f>f>f>f>f>f>f>f', 48, 0,0,0, 1.5,0,0, 1.5,1.25,0, 0,1.25,0), 'endf') f:close() end
> unknot 6 1
> lua . comm('rep.k', [[lua . s=string.rep('', 2^50) print(#s, #(''):rep(2^40, ''))]])
> load rep.k
0	0
knot loaded from `rep.k'
> param nbeads
nbeads = 4
> unknot 6 1
> lua . comm('move.k', [[lua . table.move({}, 1, 2^50, 2)]])
> load move.k
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
knot loaded from `move.k'
> param nbeads
nbeads = 4
> unknot 6 1
> lua . comm('precision.k', [[lua . f=string.char(37)..'.999999999f' print(#sprintfND(f, 1e308))]])
> load precision.k
 *** sprintfND takes a width and precision of at most 300: `%.999999999f'
0
knot loaded from `precision.k'
> param nbeads
nbeads = 4
> unknot 6 1
> lua . comm('width.k', [[lua . print(#sprintfND(string.char(37)..'999999999d', 1))]])
> load width.k
 *** sprintfND takes a width and precision of at most 300: `%999999999d'
0
knot loaded from `width.k'
> param nbeads
nbeads = 4
> unknot 6 1
> lua . comm('concat.k', [[lua . t=setmetatable({}, {__index=table.concat}) print(#table.concat(t, '', 1, 2^50))]])
> load concat.k
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
knot loaded from `concat.k'
> param nbeads
nbeads = 4
> unknot 6 1
> lua . comm('insert.k', [[lua . t=setmetatable({}, {__len=function() return 2^50 end}) table.insert(t, 1, 'x')]])
> load insert.k
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
knot loaded from `insert.k'
> param nbeads
nbeads = 4
> unknot 6 1
> lua . comm('remove.k', [[lua . t=setmetatable({}, {__len=function() return 2^50 end}) table.remove(t, 1)]])
> load remove.k
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
knot loaded from `remove.k'
> param nbeads
nbeads = 4
> unknot 6 1
> lua . comm('sort.k', [[lua . t=setmetatable({}, {__len=function() return 2^30 end, __index=rawlen}) table.sort(t)]])
> load sort.k
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
knot loaded from `sort.k'
> param nbeads
nbeads = 4
> unknot 6 1
> lua . comm('unpack.k', [[lua . t=setmetatable({}, {__index=table.concat}) for i=1,100 do table.unpack(t, 1, 900000) end]])
> load unpack.k
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
knot loaded from `unpack.k'
> param nbeads
nbeads = 4
> unknot 6 1
> lua . comm('execute.k', [[lua . a={'x'} for k=2,60 do a[k]=('ARG'..(k-1)):rep(2) end a[61]='ARG60' executeND(table.unpack(a))]])
> load execute.k
 *** an error: a knot file's own command line may run at most 10000000 Lua instructions
knot loaded from `execute.k'
> param nbeads
nbeads = 4
> lua . x=sprintfND(string.char(37)..'.999999999f', 1e308) print(#x)
 *** sprintfND takes a width and precision of at most 300: `%.999999999f'
0
> lua . p=string.char(37) print(sprintfND(p..'300.2f', 1) == (' '):rep(296)..'1.00', #sprintfND(p..'.300f', 1e308))
true	610
> lua . print(#string.rep('', 2^50), #(''):rep(2^40, ''), ('ab'):rep(3, '-'))
0	0	ab-ab-ab
