# `panic -message` only sets and prints the message; a plain `panic` then ends with it
> panic -message two words
two words 
> panic


 *** Fatal error: two words 
     I'm outa here!!

[exit 1022]
