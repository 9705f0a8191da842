// links.h — the links to other processes: the shared-memory pair, the notification names and the
// outside OSC dump program. Only what start-up and shut-down call stands so far.
#pragma once

// the "-shm" start: creates the shared memory and forks; the child returns and runs the graphical program
void shm_ND_init();
// tells the partner process to quit and closes the shared memory
void shm_ND_close(int);
// the notification names of this instance and of its partner ("-notify")
void setNotifyNames(const char* mine, const char* partner);
// stops the outside OSC dump program when one runs
void tearDown_dumpOSC();
// the notification link: "listen" VALUE switches listening, "name" VALUE names the partner to notify.
// No notification layer stands yet: it does nothing.
void notify(const char* option, const char* value, int npar);
