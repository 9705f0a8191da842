# "-args" lists the words the program was started with; "-securely" says so at start-up
args: -securely -args
banner:
0: .*/nodarium (re)
1: -nographics
2: -securely
3: -args
Nodarium running in secure mode, system calls are disabled.


Nodarium: the Nodarium developers \(.*\) (re)
Knots and links in three dimensions. Type a command word and "?" for its help.
> version s
5145 x86_64
