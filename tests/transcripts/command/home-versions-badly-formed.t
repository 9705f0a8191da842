# a versions file that does not hold two numbers stops the start-up with status 1
home: tests/fixtures/bad-versions-home
banner:

 **** Badly formed versions file!
[exit 1]
