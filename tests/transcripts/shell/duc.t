# with "-duc" an error complaint is fatal: status 1022 and the note file
args: -duc
> joy
no joy found
> frobnicate


 *** Fatal error: unknown command: `frobnicate'
     I'm outa here!!

[exit 1022]
