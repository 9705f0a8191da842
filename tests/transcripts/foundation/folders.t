# the working folder and its stack: pwd, cd, pushd, popd, and which following the read list
> pwd
/.+ (re)
> pushd /tmp
> pwd
/tmp
> cwd
/tmp
> popd
> popd
 *** directory stack empty
> pushd /nonexistent-folder
 *** directory `/nonexistent-folder' doesn't exist
> popd
 *** directory stack empty
> cd
 *** directory `' doesn't exists
> cd /nonexistent-folder
 *** directory `/nonexistent-folder' doesn't exists
> cd /
> pwd
/
> Debug = 1
> pushd /tmp
/tmp
/
> pushd /
/
/tmp
> Debug = 0
> popd
> popd
> pwd
/
> which
Usage:
  which FILENAME
  finds where FILENAME is located
> which nosuch
file `nosuch' not found
> path /etc r
> path /nonexistent-folder r
> which passwd
/etc/passwd
> cd /
> which etc/passwd
etc/passwd
