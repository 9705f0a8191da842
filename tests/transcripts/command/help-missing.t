# without a help file every "?" says what it would show
home: tests/fixtures
> joy ?
loading help...
 \*\*\* can't open help file `.*/tests/fixtures/doc/Help.txt' (re)
would show help for `joy'
> joy ?
would show help for `joy'
