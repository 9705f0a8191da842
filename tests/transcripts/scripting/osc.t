# without graphics `osc` does nothing at all, whatever the option
> osc port 2047
> osc start
> osc bogus
> osc stop
