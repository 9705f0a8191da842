// dna_commands.h — `ldna`, the DNA loop workbench's command (workbench/dna.h): settings, the search,
// reports, saved solutions and the actions of its panel.
#pragma once

// the sub-command with its first argument word; element 0 of the value arrays belongs to the sub-command
// word, and npar counts it
void dna_test(const char* sub, const char* arg, const int* ints, const double* reals, const unsigned char* types,
              int npar);
// runs the search with a trial limit and a time limit; retry queues the same `try` after a failure
void dna_search(int ntrials, double tmax, bool retry, const char* limit_word);
void dna_make_pre_post(int mode);
void dna_make_holliday_junction();
void dna_do_action(int code);
void dna_update_text();
void dna_write_info(const char* base);
void dna_read(const char* base);

// registers "ldna"
void DISPATCH_dna();
