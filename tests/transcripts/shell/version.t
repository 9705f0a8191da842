# `version` names the program, its build for Linux on this processor, the build and the home; "s" is
# the short form; `arch` names the system; `prompt` changes the prompt of the next line
> version
Nodarium 1.022 (build 5145l x86_64)
Compiled at \w+day, \d{4} \w+ \d\d, [0-9:]{8} \w+ on .+  (re)
Nodarium Home Directory: .*/resources (re)
Nodarium Resource Directory: .*/resources/resource   (re)
> version s
5145 x86_64
> vers foo
unknown option `foo'
> version two words
Nodarium 1.022 (build 5145l x86_64)
Compiled at .* (re)
Nodarium Home Directory: .* (re)
Nodarium Resource Directory: .* (re)
> arch
Linux x86_64
