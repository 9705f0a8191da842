# With NODARIUM_HOME naming no home and nothing beside the program (a lone copy of it, away from its
# build tree), no home is found: the complaint, the two hints and status 1. This assumes nothing is
# installed in /usr/local/share/nodarium or /usr/share/nodarium on the machine that runs it.
home: tests/fixtures/no-such-home
alone:
banner:
 *** Can't find Nodarium home, things will not work!
You might need to specify a NODARIUM_HOME environment variable,
or install the Nodarium distribution if you haven't already.
Rerun Nodarium with the -debug flag to see where Nodarium
looks for its home.
[exit 1]
