# once the arena is allocated the start-up colours the components through the command line
# "colour init", before the home folder is looked for and the banner printed; "-echo" shows it
args: -echo
banner:
colour init


Nodarium: the Nodarium developers \(\w+day, \d{4} \w+ \d\d, [0-9:]{8} \w+\) (re)
Knots and links in three dimensions. Type a command word and "?" for its help.
> allocate
allocate
current maximum number of beads is 20000
