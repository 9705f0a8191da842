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
// the browser of saved solutions numbered 0 to dna_browse_count - 1 with dna_browse_digits digits: reads
// solution dna_browse_index (an index out of range wraps round without reading); steps by delta and reads;
// prints the first and last names
void dna_browse_load_solution();
void dna_browse_up_down(int delta);
void dna_browser_set_format();

// registers "ldna"
void DISPATCH_dna();
