# a script's programs answer as the library's own do: os.execute and io.popen run the command in the shell
# (as helpers of the program, which end with it), and their ends, pipes and closing are the library's
> lua . print(os.execute())
true
> lua . print(os.execute('exit 3'))
nil	exit	3
> lua . print(os.execute('kill -TERM $$'))
nil	signal	15
> lua . local p = io.popen('echo hi && echo there') print(p:read('l'), p:read('l')) print(p:close())
hi	there
true	exit	0
> lua . local p = io.popen('cat > o.txt && exit 2', 'w') p:write('written\n') print(p:close())
nil	exit	2
> lua . local f = io.open('o.txt') print(f:read('l')) f:close()
written
> lua . print(pcall(io.popen, 'true', 'rw'))
false	bad argument #2 to '?' (invalid mode)
> lua . local p = io.popen('echo gc') p = nil collectgarbage() print('collected')
collected
> lua . print(io.type(io.popen('true')))
file
