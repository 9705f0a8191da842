// manipulation.h — direct manipulation of the knot with the mouse in the view window: the edit actions
// on the picked bead or cylinder and the bead magnet that pulls a bead while the knot relaxes.
#pragma once

// the current edit action (1 move, 2 delete, 4 split, 8 add loop, 16 length, 32 flex, 64 pivot, 16384
// push, 32768 pull, 65536 drag) and the one a released key returns to
extern int edit_mode, edit_mode_default;
// non-zero while direct manipulation (or the BFACF preview) is on: the frame draws the feedback
extern int manipulating;
// non-zero while the bead magnet is on
extern int magnet_on;
// the bead under the pointer while no button is held, or -1
extern int hover_bead;
// the pointer's last button state (0 pressed, 1 released)
extern int mouse_state;
// 1 while a key is held in the view window
extern int viewwindow_key_down;
// window position of the last left press, and what was picked there
extern int x_mouse_down, y_mouse_down;
extern int object_at_press, type_at_press;
// joining of open ends allowed; unsafe results undone
extern int edit_join_beads, edit_prohibit_unsafeness;
// the added loop: beads, edge length, centre offset and its mode (1 absolute, 2 times the radius)
extern int add_loop_Nbead;
extern double add_loop_elength, add_loop_offset;
extern int add_loop_offset_mode;

// manipulation on: manipulate_mouse and manipulate_move take the view window's mouse, beads and
// cylinders are picked; off: the trackball again, no acquired or hovered bead
void enable_manipulation(int on);
// the magnet on (the drag action unless a magnet action is the default, then as manipulation on) or off
void enable_magnet(int on);
// the view window's press/release and passive-motion callbacks during manipulation
void manipulate_mouse(int button, int state, int x, int y);
void manipulate_move(int x, int y);
// where the acquired bead was at the press (the magnet's own state lives with its force, dynamics/forces.h)
extern double acquire_loc[3];
// a held key was released while the button was down: the action reverts at the button's release
extern unsigned char revert_edit_mode_on_release;
// the view window's keys in mode 0 (down 1 press, 0 release): a held letter chooses the edit action or
// an axis of the trackball, Ctrl-A and Ctrl-Z select components, e q w steer the magnet while relaxing
void viewport_keyboard_function(unsigned char key, int down, int x, int y);
// the pending join: an end bead of another (or the same) open component and an end of the dragged one
extern int join_bead1, join_bead2;
// finds the pending join: the nearest pair of open ends within 48 window pixels (ties: the first found)
void edit_check_for_join();
// at the release: joins the pending ends, undone with a notice when the result is unsafe
void try_to_join_ends();
// the cylinder under the pointer while no button is held, or -1
extern int hover_cylinder;
// the length change: the cylinder's midpoint and half-vector at the press
extern double change_length_angle_centre[3], change_length_angle_dir[3];
// the worm angle a pivot drag changes (0 theta, 1 phi, 2 tau), its value at the press, the segment of
// the hovered bead (found by the pivot feedback) and whether Shift was held at the last pivot press
struct WormSegment;
extern int pivot_worm_changing;
extern double pivot_angle_down;
extern WormSegment* pivot_wsp;
extern int shift_key_pressed;
// the length change's drag: the pressed cylinder scaled about its midpoint by 2^(dx / 200)
void change_length_angle_drag(int x, int y);
// the geometry of a loop added round a bead (kind 1) or cylinder (kind 2): its plane (u, v), centre,
// radius and bead count; the loop encircles the strand there
void get_add_loop_parameters(double* u, double* v, double* centre, double* radius, int* count, int kind, int object);
// `select callback`: the command word run on selection events, and running it with the event number
void setCallbackSelection(const char* word);
void callbackSelection(int n);
// counts a key that means nothing here: a hint every 5th call from the 4th, a complaint every 14th from the 13th
void become_angrier();

// the reset: the magnet is off
void reset_magnet();
// the reset with graphics: no manipulation
void reset_manipulating();
// the reset with graphics: no bead acquired
void reset_acquired_bead();
