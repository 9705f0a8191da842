# "video close", which an orderly exit may send, says nothing: with every complaint fatal the exit stays 0
args: -duc
> video close
> exit


Exiting Nodarium

[exit 0]
