# a distribution older than version 18 stops the start-up with status 1, naming the home it found
home: tests/fixtures/old-distribution-home
banner:

 **** Your Nodarium distribution is out of date, 
 **** your version is 17, Nodarium needs 18.

      Found Nodarium home at `.*/tests/fixtures/old-distribution-home', (re)
      perhaps this is not the correct location?
      Try setting/unsetting the NODARIUM_HOME environment variable,
      or set it to the correct location.
      If you haven't updated your installation for a while, try
      downloading a new version from the download site.
[exit 1]
