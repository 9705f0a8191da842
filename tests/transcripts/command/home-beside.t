# An installed program finds its home in ../share/nodarium when NODARIUM_HOME names none; a home without
# resource/nodariumrc.nds warns on standard error and starts all the same
home: tests/fixtures/no-such-home
beside: tests/fixtures/bare-home
> home
.*/bin/../share/nodarium (re)
> path -r
.
.*/bin/../share/nodarium/basic (re)
.*/bin/../share/nodarium/special (re)
.*/bin/../share/nodarium/demos (re)
.*/bin/../share/nodarium/utilities (re)
[stderr]

  *** `nodariumrc.nds' file not found!
  *** Nodarium may not be properly installed.
