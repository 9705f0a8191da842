# When NODARIUM_HOME names no home, a program run from its build tree takes the source tree's resources/
home: tests/fixtures/no-such-home
> home
.*/resources (re)
> path -home
.*/resources (re)
