# what a knot file's own lines leave behind is bounded: a repeat of `frame push`, and a Lua loop of them, stop
# at the memory budget's complaint with some hundreds of frame sets made, and the user's next lines run
> lua . function comm(file, line) local f = io.open(file, 'wb') f:write('Nodarium 1.0  \f\n', 'COMM', string.pack('>i4', #line), line, 'comp', 'LOCF', string.pack('>i4>f>f>f>f>f>f>f>f>f>f>f>f', 48, 0,0,0, 1,0,0, 1,1,0, 0,1,0), 'endf') f:close() end
> lua . function sets() local n = 0 for _, l in ipairs(mlcaptureND('frame list')) do if l[1] == 'command:' then n = n + 1 end end return n end
> lua . print(sets())
1
> lua . comm('push.k', [[# 100000000 frame push]])
> load push.k
 *** memory is up: a knot file's own command line may leave at most 256 KiB behind
knot loaded from `push.k'
> lua . n = sets() print(n > 500, n <= 4096)
true	true
> frame push
> lua . print(sets() == n + 1)
true
> reset
> lua . comm('loop.k', [[lua . for i = 1, 100000000 do executeND('frame push') end]])
> load loop.k
 *** memory is up: a knot file's own command line may leave at most 256 KiB behind
knot loaded from `loop.k'
> lua . print(sets() == n)
true
