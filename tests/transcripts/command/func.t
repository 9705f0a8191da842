# `func`: without graphics the function keys do nothing, whatever the arguments
> func 5 joy
> func
> func s
> func exec 5
> func 13 joy
> function sil
