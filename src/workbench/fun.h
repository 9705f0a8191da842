// fun.h — the effects of the `Fun` command.
#pragma once

// runs the effect named by the first word (the effects are not built yet: complains)
void fun_stuff(const char* word1, const char* word2, int a, int b, int c, int npar);
