// rotors.h — rotors: handles that travel round fixed paths, one phase step per relaxation step, and
// move or pull a bead or a component with them.
#pragma once

// one rotor, in a doubly linked list in the order made
struct rotor {
    rotor* next = nullptr;
    rotor* prev = nullptr;
    double phase = 0.0;      // position along the path, in [0, 1)
    double increment = 0.0;  // change of phase per step
    double period = 0.0;     // steps per round when made
    int npoints = 0;
    int attachment = 0;      // 0 none, 1 bead, 2 fbead, 3 lbead, 4 comp
    int attach_index = 0;
    int held_bead = 0;       // the bead last moved or pulled through a bead attachment
    double colour[3] = {0, 0, 0};
    int flags = 0;           // 1 closed, 2 enabled, 4 on, 8 shown, 16 move, 32 pull, 64 reverse
    double handle[3] = {0, 0, 0};
    char* name = nullptr;
    int group = 0;
    double (*points)[3] = nullptr;
};

extern rotor* first_rotor;
extern rotor* last_rotor;
// 1 once a rotor was made; the step moves rotors only while it is 1
extern unsigned char rotoring;
// defaults of new rotors, and the drawn handles' size
extern double rotor_phase, rotor_period, rotor_default_colour[3], rotor_scale;
extern int rotor_default_group;
// the attachment names by number
extern const char* const rotor_attachments[5];

void rotor_add(const char* name);
void update_rotor_pos(rotor* r);
void rotor_move(rotor* r);
void rotor_move();
void rotor_attach(rotor* r, const char* method, const char* attachment, int index);
void rotor_attach(const char* name, const char* method, const char* attachment, int index);
void rotor_grab_open(rotor* r, int& index);
void set_rotor_flags(const char* name, int on, int bit);
void change_rotor_incr(const char* name, double a, double b);
void replace_rotor(const char* name);
void delete_rotor(const char* name);
void delete_rotor(rotor* r);
// the record, or null after complaining "!No rotor with name `%s'"
rotor* get_rotor_by_name(const char* name);
// (the rotors are drawn with the scene specials: scene/specials.h)
void rotor_list();
void rotor_list(rotor* r);
// deletes every rotor and restores the defaults, only while rotoring is 1
void rotor_init();
void rotor_pull();

