# `test env` prints the running kernel's release as major.minor and logs the environment, which shows
# on standard error where no log daemon runs
> test env
\d+\.\d+ (re)
[stderr]
.*HOME: .*nodarium-home-.* (re)
