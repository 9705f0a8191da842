# a knot file's own Lua is given only what stays inside the program: standard input and output, the locale,
# files, programs, the end of the program, the strings' metatable and the collector are refused by name;
# each knot is loaded, and the user's next lines run (the user's own interpreter writes the files)
> lua . function comm(file, line) local f = io.open(file, 'wb') f:write('Nodarium 1.0  \f\n', 'COMM', string.pack('>i4', #line), line, 'comp', 'LOCF', string.pack('>i4>f>f>f>f>f>f>f>f>f>f>f>f', 48, 0,0,0, 1.5,0,0, 1.5,1.25,0, 0,1.25,0), 'endf') f:close() end
> unknot 6 1
> lua . comm('in.k', [[lua . s = io.read('a')]])
> load in.k
 *** io refused: a knot file's own command line may not reach outside the program
knot loaded from `in.k'
> param nbeads
nbeads = 4
> lua . comm('line.k', [[lua . s = io.stdin:read('l')]])
> load line.k
 *** io refused: a knot file's own command line may not reach outside the program
knot loaded from `line.k'
> lua . comm('seek.k', [[lua . io.stdout:seek('set', 0)]])
> load seek.k
 *** io refused: a knot file's own command line may not reach outside the program
knot loaded from `seek.k'
> lua . comm('locale.k', [[lua . os.setlocale('de_DE.UTF-8')]])
> load locale.k
 *** os.setlocale refused: a knot file's own command line may not reach outside the program
knot loaded from `locale.k'
> save t.txt ascii
knot saved to `t.txt' as plain text
> load t.txt
knot loaded from `t.txt'
> bead 1
1.500000 0.000000 0.000000
> param cyl-rad
cyl-rad = 0.900000
> echo the user's > mine.txt
the user's
> lua . comm('remove.k', [[lua . os.remove('mine.txt') os.rename('mine.txt', 'gone.txt')]])
> load remove.k
 *** os.remove refused: a knot file's own command line may not reach outside the program
knot loaded from `remove.k'
> read mine.txt
 *** unknown command: `the'
> lua . comm('exit.k', [[lua . os.exit(0)]])
> load exit.k
 *** os.exit refused: a knot file's own command line may not reach outside the program
knot loaded from `exit.k'
> lua . comm('load.k', [[lua . load('return io.open')()('made.txt', 'w')]])
> load load.k
 *** io refused: a knot file's own command line may not reach outside the program
knot loaded from `load.k'
> load made.txt
 *** can't open file `made.txt'
> lua . comm('meta.k', [[lua . getmetatable('').__index.rep = nil]])
> load meta.k
 *** the strings' metatable refused: a knot file's own command line may not change how strings behave
knot loaded from `meta.k'
> lua . comm('gc.k', [[lua . collectgarbage('stop')]])
> load gc.k
 *** collectgarbage 'stop' refused: a knot file's own command line may not change the collector
knot loaded from `gc.k'
> lua . comm('given.k', [[lua . print(('ab'):rep(2), math.floor(2.5), os.date('*t', 0).year, paramND('cyl-rad'))]])
> load given.k
abab	2	1970	0.9
knot loaded from `given.k'
> save mine.k
knot saved to `mine.k'
> load mine.k
knot loaded from `mine.k'
> lua . print(io.type(io.stdout), os.setlocale())
file	C
