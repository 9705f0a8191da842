# a homfly that runs past the status delay (made nothing here): the status is a notice of its own, shown
# once, and the answer follows it whole in every form, in a capture and in a redirection, as for a quick run.
# The helper found first is one that waits a second (the working folder comes before the helpers' folder),
# so that every run is still working when the program first looks.
env: NODARIUM_STATUS_SECONDS=0
> lua . s = io.open(os.getenv('NODARIUM_HOME') .. '/../tests/fixtures/slow-helper/homfly'):read('a') f = io.open('homfly', 'w') f:write(s) f:close() os.execute('chmod +x homfly')
> torus 3 4
Constructing torus knot (3, 4)
> homfly
`homfly' is still working.* (re)
HOMFLY polynomial: - 5L^6 - 5L^8 - L^10 + 10M^2L^6 + 5M^2L^8 - 6M^4L^6 - M^4L^8 + M^6L^6
> homfly az
`homfly' is still working.* (re)
HOMFLY polynomial (a, z): a^10 - a^8 z^4 - 5 a^8 z^2 - 5 a^8 + a^6 z^6 + 6 a^6 z^4 + 10 a^6 z^2 + 5 a^6
> homfly mm
`homfly' is still working.* (re)
HOMFLY polynomial (Mathematica): -5*L^(6) - 5*L^(8) - L^(10) + 10*M^2*L^(6) + 5*M^2*L^(8) - 6*M^4*L^(6) - M^4*L^(8) + M^6*L^(6)
> lua . print(captureND('homfly'))
`homfly' is still working.* (re)
HOMFLY polynomial: - 5L^6 - 5L^8 - L^10 + 10M^2L^6 + 5M^2L^8 - 6M^4L^6 - M^4L^8 + M^6L^6
> lua . print(captureND('homfly az'))
`homfly' is still working.* (re)
HOMFLY polynomial (a, z): a^10 - a^8 z^4 - 5 a^8 z^2 - 5 a^8 + a^6 z^6 + 6 a^6 z^4 + 10 a^6 z^2 + 5 a^6
> homfly > answer.txt
`homfly' is still working.* (re)
HOMFLY polynomial: - 5L^6 - 5L^8 - L^10 + 10M^2L^6 + 5M^2L^8 - 6M^4L^6 - M^4L^8 + M^6L^6
> lua . io.write(io.open('answer.txt'):read('a'))
HOMFLY polynomial: - 5L^6 - 5L^8 - L^10 + 10M^2L^6 + 5M^2L^8 - 6M^4L^6 - M^4L^8 + M^6L^6
> homfly legacy
using legacy HOMFLY calculation
> homfly
`homfly' is still working.* (re)
 - 5L^6 - 5L^8 - L^10 + 10M^2L^6 + 5M^2L^8 - 6M^4L^6 - M^4L^8 + M^6L^6
> lua . print(captureND('homfly'))
`homfly' is still working.* (re)
- 5L^6 - 5L^8 - L^10 + 10M^2L^6 + 5M^2L^8 - 6M^4L^6 - M^4L^8 + M^6L^6
> homfly option mathematica
> homfly
`homfly' is still working.* (re)
CForm [Factor [ - 5L^6 - 5L^8 - L^10 + 10M^2L^6 + 5M^2L^8 - 6M^4L^6 - M^4L^8 + M^6L^6
]]
> homfly option oneline
> homfly
`homfly' is still working.* (re)
@ - 5L^6 - 5L^8 - L^10 + 10M^2L^6 + 5M^2L^8 - 6M^4L^6 - M^4L^8 + M^6L^6@
