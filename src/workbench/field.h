// field.h — field lines around the knot.
// Only their defaults stand so far.
#pragma once

// the field-line defaults
void field_init();
