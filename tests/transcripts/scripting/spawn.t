# spawnND runs a program from an argument vector: a word with shell characters reaches it as it is, a
# program that cannot be found gives nil, the exit status comes back; with no words it is refused
> lua . semi = 'a' .. string.char(59) .. 'b c'
> lua . print(spawnND('touch', semi, '$(x)', '*'))
0
> lua . print(io.open(semi) ~= nil, io.open('$(x)') ~= nil, io.open('*') ~= nil, io.open('a') == nil)
true	true	true	true
> lua . print(spawnND('false'), spawnND('no-such-program-here'))
1	nil
> lua . print(spawnND())
 *** wrong number of arguments (0) for spawnND command

