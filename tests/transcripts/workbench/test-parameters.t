# `test parmod` and `test paradjust` change one of par0 .. par9 (par0 for any other number) and refuse
# a divisor of 0, leaving the parameter as it was
> par1 = 7.6
> test parmod 1 3 5
> param par1
par1 = 1.000000
> test parmod 1 2 0
 *** a divisor of 0 is refused
> param par1
par1 = 1.000000
> par0 = 4
> test paradjust 12 3 1
> param par0
par0 = 13.000000
> test paradjust 12 1 1 2
> param par0
par0 = 7.000000
> test paradjust 12 1 1 0
 *** a divisor of 0 is refused
> param par0
par0 = 7.000000
> par3 = 2
> test par3 2.5
> param par3
par3 = 5.000000
