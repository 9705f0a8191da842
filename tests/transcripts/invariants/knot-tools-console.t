# the knot tools' answers are console output like any command's: a capture and a redirection receive
# them, and the log keeps them; the lines the tools read for themselves (the verbosity, the legacy
# road's notice) reach neither the log nor the redirection, while the same notice typed by the user does
args: -log
> torus 2 3
Constructing torus knot (2, 3)
> homfly
HOMFLY polynomial: - 2L^2 - L^4 + M^2L^2
> identify
3_1
> homfly az
HOMFLY polynomial (a, z): -a^4 + a^2 z^2 + 2 a^2
> homfly mm
HOMFLY polynomial (Mathematica): -2*L^(2) - L^(4) + M^2*L^(2)
> lua . x = captureND('homfly')
> lua . echoND(x)
HOMFLY polynomial: - 2L^2 - L^4 + M^2L^2
> lua . t = mlcaptureND('identify') print(#t, t[1][1])
1	3_1
> identify > id.txt
3_1
> lua . io.write(io.open('id.txt'):read('a'))
3_1
> homfly legacy
using legacy HOMFLY calculation
> homfly
 - 2L^2 - L^4 + M^2L^2
> homfly legacy
not using legacy HOMFLY calculation
> lua . for l in io.lines('NDput.log') do print((l:gsub('Nodarium> ', '| '))) end
Nodarium Output: .* (re)

| Constructing torus knot (2, 3)
| HOMFLY polynomial: - 2L^2 - L^4 + M^2L^2
| 3_1
| HOMFLY polynomial (a, z): -a^4 + a^2 z^2 + 2 a^2
| HOMFLY polynomial (Mathematica): -2*L^(2) - L^(4) + M^2*L^(2)
| | HOMFLY polynomial: - 2L^2 - L^4 + M^2L^2
| | 3_1
| | using legacy HOMFLY calculation
|  - 2L^2 - L^4 + M^2L^2
| not using legacy HOMFLY calculation
