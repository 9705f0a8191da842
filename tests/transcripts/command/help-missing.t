# without a help file every "?" says what it would show
home: tests/fixtures/bare-home
> joy ?
loading help...
 \*\*\* can't open help file `.*/tests/fixtures/bare-home/doc/Help.txt' (re)
would show help for `joy'
> joy ?
would show help for `joy'
