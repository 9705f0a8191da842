# a distribution that needs a newer build stops the start-up with status 1, before the first prompt
home: tests/fixtures/old-executable-home
banner:

 **** Your Nodarium executable is out of date,
 **** your version is build #5145, the distribution needs at least build #5146.
[exit 1]
