# without the exhibit's test script only the opener's complaint shows: the demo panel is not set
home: tests/fixtures/bare-home
> exhibit test
 *** can't open file `../exhibits/ExhibitTest.nds'
