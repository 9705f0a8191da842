// dowker_commands.h — the `dowker` and `gauss` commands.
#pragma once

// registers `dowker` and `gauss`, and hands the codes' crossing labels to the view's text overlay
void register_dowker_commands();
